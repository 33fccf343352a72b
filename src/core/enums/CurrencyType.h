#pragma once

#include "engine/base/Enum.h"

namespace Inkvale {

/// The currencies. `Simple` is the coins and `Premium` the gems; saves hold both names and values.
INKVALE_ENUM(CurrencyType, None = 0, Simple = 1, Premium = 2, MansionKeys_Legacy = 3, MansionHammers = 4, RollBones = 5,
             Skulls = 6, SeasonEventPoints = 7);

}  // namespace Inkvale
