#pragma once

#include "engine/base/Enum.h"

namespace Inkvale {

/// The way a shooter faces.
INKVALE_ENUM(ShooterLookSide, None = 0, Right = 1, Left = 2);

}  // namespace Inkvale
