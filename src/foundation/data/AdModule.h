#pragma once

#include "engine/base/Enum.h"

namespace Inkvale {

/// The kinds of ad. The values are flags.
INKVALE_ENUM(AdModule, None = 0, RewardedVideo = 1, Interstitial = 2, Banner = 4);

}  // namespace Inkvale
