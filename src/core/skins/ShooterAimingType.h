#pragma once

#include "engine/base/Enum.h"

namespace Inkvale {

/// How the shooter holds a weapon to aim it.
INKVALE_ENUM(ShooterAimingType, None = 0, Shoulder = 1, Throw = 2, Hand = 3);

}  // namespace Inkvale
