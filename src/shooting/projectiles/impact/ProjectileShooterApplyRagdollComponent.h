#pragma once

#include "shooting/projectiles/impact/ProjectileApplyRagdollComponent.h"

namespace Inkvale {

/// Knocks down shooters. The one of the projectile's own colour is safe until it has been left and a moment has passed.
class ProjectileShooterApplyRagdollComponent final : public ProjectileApplyRagdollComponent {
public:
    using ProjectileApplyRagdollComponent::ProjectileApplyRagdollComponent;

    void Initialize(Projectile* mainProjectileValue, WeaponType type) override;
    void Deinitialize() override;

private:
    bool CanHitTarget(const LevelTarget& levelTarget, CollidableObjectType type) const override;
    bool AllowSelfColorCollision() const { return isMinTimeForSelfCollisionPassed && isProjectileExitFromShooter; }
    void CollisionNotifier_OnCustomTriggerExit2D(SceneObject* reference, Collider2D* other);

    bool isMinTimeForSelfCollisionPassed = false;
    bool isProjectileExitFromShooter = false;
};

}  // namespace Inkvale
