/*
 * Looks up the weapon's settings when a flight starts and applies them after the base setup;
 * without settings, `ApplySettings` is not called.
 */
#include "shooting/projectiles/ProjectileSettingsComponent.h"

#include "shooting/weapons/settings/WeaponSettings.h"

namespace Inkvale {

void ProjectileSettingsComponent::Initialize(Projectile* mainProjectileValue, WeaponType type) {
    ProjectileComponent::Initialize(mainProjectileValue, type);
    if (WeaponSettings* settings = WeaponSettings::Of(type)) ApplySettings(settings);
}

}  // namespace Inkvale
