#pragma once

#include "engine/base/Enum.h"

namespace Inkvale {

/// The league's tiers. Saves hold these values.
INKVALE_ENUM(LeagueType, None = 0, Wooden = 1, Bronze = 2, Silver = 3, Gold = 4);

}  // namespace Inkvale
