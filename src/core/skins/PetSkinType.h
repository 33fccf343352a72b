#pragma once

#include "engine/base/Enum.h"

namespace Inkvale {

/// The pets. Saves hold these values: never renumber, only append.
INKVALE_ENUM(PetSkinType, None = 0, PartyCat = 1, SmallDragon = 2, ParrotPirate = 3, SphereDron = 4, PixelChicken = 5,
             VampireBat = 6, RubberDuck = 7);

}  // namespace Inkvale
