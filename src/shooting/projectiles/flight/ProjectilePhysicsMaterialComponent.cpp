/*
 * Copies friction and bounciness from the weapon's settings to the projectile's main body as one
 * new material; settings without that interface leave the body's present material in place.
 */
#include "shooting/projectiles/flight/ProjectilePhysicsMaterialComponent.h"

#include "engine/physics/Rigidbody2D.h"
#include "shooting/projectiles/Projectile.h"
#include "shooting/weapons/settings/IProjectilePhysicsMaterialSettings.h"
#include "shooting/weapons/settings/WeaponSettings.h"

namespace Inkvale {

void ProjectilePhysicsMaterialComponent::ApplySettings(WeaponSettings* settings) {
    if (const auto* material = settings->As<IProjectilePhysicsMaterialSettings>())
        mainProjectile->MainRigidbody2D()->SetMaterial(PhysicsMaterial2D{material->Friction(), material->Bounciness()});
}

}  // namespace Inkvale
