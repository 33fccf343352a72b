#pragma once

#include "levels/collisions/CollidableObjectType.h"
#include "shooting/projectiles/ProjectileCollisionComponent.h"

namespace Inkvale {

class LevelTarget;

/// Knocks down the figures that its projectile touches and may hit. The damage is for their limbs to judge.
class ProjectileApplyRagdollComponent : public ProjectileCollisionComponent {
public:
    using ProjectileCollisionComponent::ProjectileCollisionComponent;

protected:
    virtual bool CanHitTarget(const LevelTarget& levelTarget, CollidableObjectType type) const = 0;

private:
    void OnTriggerEnter(CollidableObject* collidableObject) override;
};

}  // namespace Inkvale
