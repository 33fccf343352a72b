#pragma once

#include "engine/base/Event.h"
#include "targets/LevelTargetComponent.h"

namespace Inkvale {

class LevelTarget;

/// Turns the standing figure into a ragdoll when asked to.
class RagdollLevelTargetComponent final : public LevelTargetComponent {
public:
    static inline Event<LevelTarget*> OnRagdollApplied;

    void Initialize(LevelTarget* target) override;
    void Enable() override;
    void Disable() override;

private:
    void ApplyRagdoll();
};

}  // namespace Inkvale
