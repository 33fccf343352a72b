#pragma once

#include "engine/base/Enum.h"

namespace Inkvale {

/// The kinds of reward. Saves hold these values.
INKVALE_ENUM(RewardType, None = 0, Currency = 1, ShooterSkin = 2, WeaponSkin = 3, PetSkin = 4, Forcemeter = 5,
             SpinRoulette = 6, SpinRouletteCash = 7, SpinRouletteSkin = 8, SpinRouletteWaipon = 9, Chest = 10);

}  // namespace Inkvale
