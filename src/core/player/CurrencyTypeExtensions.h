#pragma once

#include <string>

#include "core/enums/CurrencyType.h"

namespace Inkvale {

/// Which feature a currency belongs to, and how it is shown.
class CurrencyTypeExtensions {
public:
    static int ToIntCurrency(float value);

    static bool IsMansionCurrency(CurrencyType type);
    static bool IsMonopolyCurrency(CurrencyType type);
    static bool IsLeagueCurrency(CurrencyType type);

    /// A feature's currency is shown only while the feature is available. On a level, roll bones also wait until
    /// the dice board may start or runs.
    static bool IsMonopolyAvailableForShow(CurrencyType type);
    static bool IsMonopolyAvailableForShowOnLevel(CurrencyType type);
    static bool IsMansionAvailableForShow(CurrencyType type);
    static bool IsAvailableForShow(CurrencyType type) {
        return IsMonopolyAvailableForShow(type) && IsMansionAvailableForShow(type);
    }

    /// What so many dice or hammers are worth in gems.
    static float ToPremium(CurrencyType type, float value);
    static std::string UiCurrencyName(CurrencyType type);
};

}  // namespace Inkvale
