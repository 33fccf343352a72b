#pragma once

#include "engine/base/Enum.h"

namespace Inkvale {

/// The set of clips that a weapon is aimed and fired with.
INKVALE_ENUM(WeaponAnimationType, None = 0, CarabinerSniper = 1, CarabinerShotgun = 2, CarabinerGravygun = 3,
             GoldenGlove = 4, MagicWand = 5, PistolSniper = 6, Spheres = 7, Throw = 8, PistolShotgun = 9,
             PistolGravygun = 10, ThrowSharp = 11, Bow = 12, CarabinerPortalgun = 13, PistolPortalgun = 14,
             Minigun = 15, ThrowPortalgun = 16);

}  // namespace Inkvale
