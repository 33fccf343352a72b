#pragma once

#include "engine/base/Enum.h"

namespace Inkvale {

/// Picks a figure's voice.
INKVALE_ENUM(LevelTargetGenderType, Male = 0, Female = 1);

}  // namespace Inkvale
