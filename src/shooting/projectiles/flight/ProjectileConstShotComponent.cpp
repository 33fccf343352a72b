/*
 * Stores the weapon's speed when its settings offer one, then on the shot turns the trajectory
 * into a single heading and gives it to the body as both velocity and rotation.
 */
#include "shooting/projectiles/flight/ProjectileConstShotComponent.h"

#include "engine/physics/Rigidbody2D.h"
#include "shooting/projectiles/Projectile.h"
#include "shooting/weapons/settings/IProjectileSpeedSettings.h"
#include "shooting/weapons/settings/WeaponSettings.h"

namespace Inkvale {

void ProjectileConstShotComponent::ApplySettings(WeaponSettings* settings) {
    if (const auto* speedSettings = settings->As<IProjectileSpeedSettings>()) projectileSpeed = speedSettings->Speed();
}

void ProjectileConstShotComponent::OnTrajectoryShot(const std::vector<Vector2>& trajectory) {
    // Calling front() or back() on an empty trajectory would be undefined, so that case falls back
    // to angle 0, a shot along positive x.
    const float angle = trajectory.empty() ? 0.0f : Heading(Normalized(trajectory.back() - trajectory.front()));
    Rigidbody2D* body = mainProjectile->MainRigidbody2D();
    body->SetVelocity(Rotated({projectileSpeed, 0}, angle));
    body->SetRotation(angle);
}

}  // namespace Inkvale
