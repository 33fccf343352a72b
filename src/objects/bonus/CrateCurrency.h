#pragma once

#include "core/enums/CurrencyType.h"

namespace Inkvale {

struct BonusLevelObjectData;

/// What a crate's currency is shown and paid as: that of a feature which the player cannot use stands in for another.
struct CrateCurrency {
    static CrateCurrency Of(const BonusLevelObjectData& data);

    CurrencyType type = CurrencyType::None;
    float amount = 0;
};

}  // namespace Inkvale
