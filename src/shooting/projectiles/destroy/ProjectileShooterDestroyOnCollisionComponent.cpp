/*
 * Looks up both the destruction effect and the sounds by the current weapon skin in the projectile
 * skin settings, so a new skin needs entries there and no change here.
 */
#include "shooting/projectiles/destroy/ProjectileShooterDestroyOnCollisionComponent.h"

#include "core/settings/IngameData.h"
#include "shooting/skins/ProjectileSkinsSettings.h"

namespace Inkvale {

std::string ProjectileShooterDestroyOnCollisionComponent::EffectKeyOnDestroy() const {
    return IngameData::Settings().projectileSkinsSettings->GetEffectOnSmashKey(CurrentWeaponSkin());
}

std::vector<std::string> ProjectileShooterDestroyOnCollisionComponent::SoundsEffectKeyOnDestroy() const {
    return IngameData::Settings().projectileSkinsSettings->GetDestroySoundEffectKeys(CurrentWeaponSkin());
}

}  // namespace Inkvale
