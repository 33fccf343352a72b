#pragma once

#include <functional>
#include <string>

#include "core/enums/CurrencyType.h"

namespace Inkvale {

/// What a feature that owns currencies answers for them: whether they are shown, and whether on a level.
struct CurrencyFeatureGate {
    std::function<bool()> shown;
    std::function<bool()> shownOnLevel;
};

/// Which feature a currency belongs to, and how it is shown.
class CurrencyTypeExtensions {
public:
    static int ToIntCurrency(float value);

    static bool IsMansionCurrency(CurrencyType type);
    static bool IsMonopolyCurrency(CurrencyType type);
    static bool IsLeagueCurrency(CurrencyType type);

    /// A feature's currency is shown only while the feature is available, as the feature says through the gate that
    /// it sets when the services are built; without one, and while the registry is being built, it is not shown. On a
    /// level, roll bones also wait until the dice board may start or runs.
    static void SetMonopolyGate(CurrencyFeatureGate gate);
    static void SetMansionGate(CurrencyFeatureGate gate);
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
