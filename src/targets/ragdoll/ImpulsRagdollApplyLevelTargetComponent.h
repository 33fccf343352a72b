#pragma once

#include "targets/LevelTargetComponent.h"

namespace Inkvale {

class CollidableObject;
class LevelTarget;
class LevelTargetLimb;
class PreviousFrameRigidbody2D;

/// Fells a figure whose limb is struck hard by a prop or by another figure.
class ImpulsRagdollApplyLevelTargetComponent final : public LevelTargetComponent {
public:
    void Enable() override;
    void Disable() override;

private:
    /// How the striking body moved a step ago, or null when that is not known.
    static PreviousFrameRigidbody2D* FindStriker(CollidableObject* collidable, LevelTargetLimb* limb);

    void Limb_OnCollidableObjectHitted(CollidableObject* collidable, LevelTargetLimb* limb);
    void Ragdoll_OnRagdollApplied(LevelTarget* target);
};

}  // namespace Inkvale
