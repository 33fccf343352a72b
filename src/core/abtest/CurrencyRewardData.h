#pragma once

#include "core/enums/CurrencyType.h"

namespace Inkvale {

class FieldVisitor;

/// An amount of one currency.
struct CurrencyRewardData {
    void Fields(FieldVisitor& visit);

    CurrencyType currencyType = CurrencyType::None;
    float value = 0.0f;
};

}  // namespace Inkvale
