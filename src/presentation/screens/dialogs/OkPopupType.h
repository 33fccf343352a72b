#pragma once

#include "engine/base/Enum.h"

namespace Inkvale {

/// The messages that the one-button popup can show.
INKVALE_ENUM(OkPopupType, None = 0, NotEnoughCurrency = 1, NoVideo = 3, SomethingWentWrong = 4, NotEnoughGems = 7,
             NotEnoughHammers = 9);

}  // namespace Inkvale
