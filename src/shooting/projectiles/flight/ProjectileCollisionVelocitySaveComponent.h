#pragma once

#include "levels/physics/PreviousFrameRigidbody2D.h"
#include "shooting/projectiles/ProjectileComponent.h"

namespace Inkvale {

class CollisionNotifier;
class Rigidbody2D;

/// Lets a bullet leave a bounce at the solver's angle, but with the speed that it had before.
class ProjectileCollisionVelocitySaveComponent final : public ProjectileComponent {
public:
    ProjectileCollisionVelocitySaveComponent(CollisionNotifier* collisionNotifier, Rigidbody2D* targetRigidbody);

    void Initialize(Projectile* mainProjectileValue, WeaponType type) override;
    void Deinitialize() override;

private:
    void ProjectileShotComponent_OnShotProduced(Projectile* projectile);
    void CollisionNotifier_OnCustomCollisionEnter2D();

    Ref<CollisionNotifier> collisionNotifier;
    Ref<Rigidbody2D> targetRigidbody;
    /// Unlike the projectile's own sampler, this one starts after the launch, and so never reads a speed of 0.
    PreviousFrameRigidbody2D previousFrameRigidbody;
};

}  // namespace Inkvale
