#pragma once

#include "engine/base/Enum.h"

namespace Inkvale {

/// When the game goes back to the main menu after a won level.
INKVALE_ENUM(MenuReturnType, None = 0, Default = 1, ReturnAfterBoss = 2, ReturnAfterIngameProposal = 3,
             ReturnAfterEveryLevel = 4);

}  // namespace Inkvale
