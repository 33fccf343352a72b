#pragma once

#include "engine/base/Enum.h"

namespace Inkvale {

/// The colour of a shooter, of its line and arrow, and of the enemies that it can hit.
INKVALE_ENUM(ShooterColorType, None = 0, Red = 1, Blue = 2, Green = 3, Default = 4);

}  // namespace Inkvale
