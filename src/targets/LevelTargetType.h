#pragma once

#include "engine/base/Enum.h"

namespace Inkvale {

/// The kinds of hittable figure.
INKVALE_ENUM(LevelTargetType, None = 0, Enemy = 1, Hostage = 2, Shooter = 3, Boss = 4);

}  // namespace Inkvale
