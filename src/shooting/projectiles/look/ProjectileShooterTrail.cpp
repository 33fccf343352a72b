/*
 * Looks the trail effect up by weapon skin alone; the projectile's colour plays no part in the
 * key.
 */
#include "shooting/projectiles/look/ProjectileShooterTrail.h"

#include "core/settings/IngameData.h"
#include "shooting/skins/ProjectileSkinsSettings.h"

namespace Inkvale {

std::string ProjectileShooterTrail::GetTrailFxKey() const {
    return IngameData::Settings().projectileSkinsSettings->GetTrailEffectKey(CurrentWeaponSkin());
}

}  // namespace Inkvale
