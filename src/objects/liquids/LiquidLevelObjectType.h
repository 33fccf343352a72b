#pragma once

#include "engine/base/Enum.h"

namespace Inkvale {

/// What a pool holds; it decides the colour only.
INKVALE_ENUM(LiquidLevelObjectType, None = 0, Acid = 1, Lava = 2);

}  // namespace Inkvale
