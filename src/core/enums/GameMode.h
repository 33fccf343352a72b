#pragma once

#include "engine/base/Enum.h"

namespace Inkvale {

/// The modes that can be played, and the special scenes that load like a mode. Saves hold these values.
INKVALE_ENUM(GameMode, None = 0, Draw = 1, BoltreachLegacyShotgun = 2, BoltreachLegacySniper = 3,
             BoltreachLegacyAcid = 4, BoltreachLegacyGravygun = 5, BoltreachLegacyPortalgun = 6, MenuScene = 8,
             ShopScene = 9, RouletteScene = 10, UaLandscapeMode = 11, ForcemeterScene = 13, PremiumShopScene = 15,
             PremiumRouletteScene = 16, PremiumForcemeterScene = 17);

}  // namespace Inkvale
