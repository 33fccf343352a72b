#pragma once

#include "targets/LevelTargetComponent.h"

namespace Inkvale {

class CollidableObject;
class LevelObject;
class LevelTargetLimb;
class Rigidbody2D;

/// Fells a figure that is touched by what the gravity gun is pulling.
class PullObjectRagdollApplyLevelTargetComponent final : public LevelTargetComponent {
public:
    void Enable() override;
    void Disable() override;

private:
    void PullThrow_OnObjectPull(LevelObject* pulled, Rigidbody2D*);
    void PullThrow_OnObjectReleased(LevelObject* released);
    void Limb_OnCollidableObjectHitted(CollidableObject* collidable, LevelTargetLimb*);

    Ref<LevelObject> pulledLevelObject;
};

}  // namespace Inkvale
