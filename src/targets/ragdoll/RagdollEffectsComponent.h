#pragma once

#include "targets/LevelTargetComponent.h"

namespace Inkvale {

class LevelTarget;

/// Twists the bones of a new ragdoll, so that it flails.
class RagdollEffectsComponent final : public LevelTargetComponent {
public:
    void Enable() override;
    void Disable() override;

private:
    void Ragdoll_OnRagdollApplied(LevelTarget* target);
};

}  // namespace Inkvale
