#pragma once

#include <memory>

#include "targets/LevelTargetComponent.h"

namespace Inkvale {

class CollidableObject;
class LevelObject;
class LevelTargetLimb;
class Rigidbody2D;
class SchedulerTask;

/// Hears what a figure's limbs touch, except for a moment after the gravity gun has pulled it.
class LimbsCollisionHandler : public LevelTargetComponent {
public:
    void Enable() override;
    /// Also cancels every delayed call of the component.
    void Disable() override;

protected:
    virtual void HandleCollidableObjectCollision(CollidableObject* collidable, LevelTargetLimb* limb) = 0;

private:
    void SubscribeToLimbs();
    void UnsubscribeFromLimbs();
    void PullThrow_OnObjectPull(LevelObject* pulled, Rigidbody2D*);

    std::shared_ptr<SchedulerTask> restoreTask;
};

}  // namespace Inkvale
