#pragma once

#include "engine/base/Enum.h"

namespace Inkvale {

/// The classes of the pet's speed, each with animations of its own.
INKVALE_ENUM(PetMoveType, Slow = 0, Fast = 1);

}  // namespace Inkvale
