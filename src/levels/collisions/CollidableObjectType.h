#pragma once

#include "engine/base/Enum.h"

namespace Inkvale {

/// What a collider belongs to. `EnemyTrigger` is a limb part and `EnemyStand` any other collider of a character,
/// whether enemy, hostage, boss or shooter.
INKVALE_ENUM(CollidableObjectType, None = 0, Monolith = 1, PhysicalObject = 2, EnemyTrigger = 3, EnemyStand = 5,
             Projectile = 6, Spikes = 7, AcidDrop = 8, AcidLiquid = 9, Portal = 10, Coin = 11, Bonus = 12, Pet = 13);

}  // namespace Inkvale
