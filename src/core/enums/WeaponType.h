#pragma once

#include "engine/base/Enum.h"

namespace Inkvale {

/// The kinds of weapon. `Sniper` is the bow of the drawing mode.
INKVALE_ENUM(WeaponType, None = 0, Sniper = 1, BossLauncher = 2, BoltreachShotgun = 3, BoltreachSniper = 4,
             BoltreachGravitygun = 5, BoltreachesPortalgun = 6, Pet = 7);

}  // namespace Inkvale
