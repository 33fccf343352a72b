#pragma once

#include "engine/base/Enum.h"

namespace Inkvale {

/// The kinds of projectile. One class under `shooting/projectiles/kinds/` answers each.
INKVALE_ENUM(ProjectileType, None = 0, Arrow = 1, BossRocket = 2, BoltreachSniperBullet = 3, BoltreachShotgunBullet = 4,
             BoltreachGravitygunBullet = 5, BoltreachPortalgun = 6, PetRocket = 7);

}  // namespace Inkvale
