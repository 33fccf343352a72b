/*
 * Stores the projectile and weapon type that a behaviour works with during its flight. The weapon
 * skin is derived from that type at each call, while the pet skin is read from the player's data
 * and needs no projectile.
 */
#include "shooting/projectiles/ProjectileComponent.h"

#include "core/player/PlayerData.h"
#include "core/services/GameServices.h"
#include "core/statistics/IPlayerStatisticService.h"
#include "levels/extensions/WeaponTypeExtension.h"
#include "shooting/projectiles/Projectile.h"

namespace Inkvale {

void ProjectileComponent::Initialize(Projectile* mainProjectileValue, WeaponType type) {
    mainProjectile = mainProjectileValue;
    currentWeaponType = type;
}

WeaponSkinType ProjectileComponent::CurrentWeaponSkin() const {
    return WeaponTypeExtension::ToWeaponSkinType(currentWeaponType);
}

PetSkinType ProjectileComponent::CurrentPetSkin() {
    return GameServices::Instance()->PlayerStatisticService()->PlayerData()->CurrentPetSkin();
}

}  // namespace Inkvale
