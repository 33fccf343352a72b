#pragma once

#include "shooting/projectiles/ProjectileCollisionComponent.h"

namespace Inkvale {

class FixedJoint2D;
class LevelTargetLimb;

/// Pins an arrow to a figure of its colour once no enemy of that colour is left, so that the falling body carries it.
/// It relies on the limb hearing the contact first, which is what marks the last enemy as hit.
class ProjectileLevelTargetStuckComponent final : public ProjectileCollisionComponent {
public:
    using ProjectileCollisionComponent::ProjectileCollisionComponent;

    void Deinitialize() override;

private:
    void OnTriggerEnter(CollidableObject* collidableObject) override;
    void Release();

    /// It sits on the figure's body, not on the arrow.
    Ref<FixedJoint2D> fixedJoint2D;
    Ref<LevelTargetLimb> stuckedLimbs;
};

}  // namespace Inkvale
