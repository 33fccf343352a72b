#pragma once

#include "engine/base/Enum.h"

namespace Inkvale {

/// The kinds of view that the multiple-rewards screen places, each a template of the content catalogue.
INKVALE_ENUM(MultipleRewardType, None = 0, ShooterSkin = 1, WeaponSkin = 2, Pet = 3, Currency = 4,
             CurrencySmallIcon = 5);

}  // namespace Inkvale
