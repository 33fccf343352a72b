/*
 * Asks the player's data anew on each call, so the services and their player statistics must exist
 * before it is used.
 */
#include "levels/extensions/WeaponTypeExtension.h"

#include "core/player/PlayerData.h"
#include "core/services/GameServices.h"
#include "core/statistics/IPlayerStatisticService.h"

namespace Inkvale {

WeaponSkinType WeaponTypeExtension::ToWeaponSkinType(WeaponType weaponType) {
    return GameServices::Instance()->PlayerStatisticService()->PlayerData()->GetCurrentWeaponSkin(weaponType);
}

}  // namespace Inkvale
