/*
 * Copies mass and gravity scale from the weapon's settings to the projectile's main body. Both
 * come from one interface, so settings that lack it leave both values as they were.
 */
#include "shooting/projectiles/flight/ProjectileRigidbodySettingsComponent.h"

#include "engine/physics/Rigidbody2D.h"
#include "shooting/projectiles/Projectile.h"
#include "shooting/weapons/settings/IProjectilePhysicsSettings.h"
#include "shooting/weapons/settings/WeaponSettings.h"

namespace Inkvale {

void ProjectileRigidbodySettingsComponent::ApplySettings(WeaponSettings* settings) {
    const auto* physics = settings->As<IProjectilePhysicsSettings>();
    if (physics == nullptr) return;
    mainProjectile->MainRigidbody2D()->SetMass(physics->Mass());
    mainProjectile->MainRigidbody2D()->SetGravityScale(physics->GravityScale());
}

}  // namespace Inkvale
