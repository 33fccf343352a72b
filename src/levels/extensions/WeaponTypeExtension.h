#pragma once

#include "core/enums/WeaponType.h"
#include "core/skins/WeaponSkinType.h"

namespace Inkvale {

namespace WeaponTypeExtension {

/// The skin that the player uses for that weapon.
WeaponSkinType ToWeaponSkinType(WeaponType weaponType);

}  // namespace WeaponTypeExtension

}  // namespace Inkvale
