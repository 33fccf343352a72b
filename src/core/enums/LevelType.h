#pragma once

#include "engine/base/Enum.h"

namespace Inkvale {

/// The kinds of level.
INKVALE_ENUM(LevelType, None = 0, Simple = 1, Boss = 2, Bonus = 3);

}  // namespace Inkvale
