#pragma once

#include "engine/base/Enum.h"

namespace Inkvale {

/// The two looks of the board's cells, each with its own icons.
INKVALE_ENUM(MonopolyDeskColorType, None = 0, Yellow = 1, Blue = 2);

/// How the token gets to a cell: a hop along a row, or a jump up or down a column.
INKVALE_ENUM(MonopolyJumpDirection, None = 0, Horizontal = 1, Vectical = 2);

}  // namespace Inkvale
