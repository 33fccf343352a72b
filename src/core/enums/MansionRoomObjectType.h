#pragma once

#include "engine/base/Enum.h"

namespace Inkvale {

/// What can be upgraded in the mansion's rooms. Saves hold these values.
INKVALE_ENUM(MansionRoomObjectType, None = 0, Arsenal = 1, Table = 2, Target = 3, DjRemote = 4, BarTable = 5,
             DiscoBall = 6, Pole = 7, Pumpkin = 8, Fireplace = 9, Bats = 10, Coffin = 11, BatmanRock = 12,
             IronManStand = 13, ThorHammer = 14);

}  // namespace Inkvale
