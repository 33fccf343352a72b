#pragma once

#include <vector>

#include "engine/base/Event.h"
#include "targets/LevelTargetComponent.h"

namespace Inkvale {

class Collider2D;
class LevelTarget;

/// Gives the standing figure its body and colliders, and takes them away when the ragdoll takes over.
class StandLevelTargetComponent final : public LevelTargetComponent {
public:
    static inline Event<LevelTarget*> OnStandRigidbodyRemoved;

    explicit StandLevelTargetComponent(std::vector<Ref<Collider2D>> standColliders)
        : standColliders(std::move(standColliders)) {}

    void Initialize(LevelTarget* target) override;
    void Enable() override;
    void Disable() override;

private:
    void SetCollidersEnabled(bool isEnabled);
    void Ragdoll_OnRagdollApplied(LevelTarget* target);

    std::vector<Ref<Collider2D>> standColliders;
};

}  // namespace Inkvale
