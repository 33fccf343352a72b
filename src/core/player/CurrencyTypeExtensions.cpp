/*
 * Sorts currencies by the lists in `PlayerCurrencyData` and decides whether a feature's currency
 * may be shown. The gates sit in one class-wide `Gates` object: the setters fill it, and the
 * availability checks call its functions anew at each query, so an answer can change without a
 * gate being set again. Conversion to gems and naming stand apart and use no gate.
 */
#include "core/player/CurrencyTypeExtensions.h"

#include "core/player/PlayerCurrencyData.h"
#include "core/services/GameServices.h"
#include "engine/base/ClassWide.h"
#include "foundation/collections/ArrayExtension.h"
#include "foundation/diagnostics/CustomDebug.h"

namespace Inkvale {

int CurrencyTypeExtensions::ToIntCurrency(float value) {
    // Cuts toward zero: 2.9 gives 2 and -2.9 gives -2, where the floor alone would give -3.
    return FloorToInt(std::trunc(value));
}

bool CurrencyTypeExtensions::IsMansionCurrency(CurrencyType type) {
    return ArrayExtension::Contains(PlayerCurrencyData::MansionCurrencyTypes, type);
}

bool CurrencyTypeExtensions::IsMonopolyCurrency(CurrencyType type) {
    return ArrayExtension::Contains(PlayerCurrencyData::MonopolyCurrencyTypes, type);
}

bool CurrencyTypeExtensions::IsLeagueCurrency(CurrencyType type) {
    return ArrayExtension::Contains(PlayerCurrencyData::LeagueCurrencyTypes, type);
}

namespace {

struct Gates {
    CurrencyFeatureGate monopoly;
    CurrencyFeatureGate mansion;
};

Gates& FeatureGates() {
    return ClassWide<Gates>();
}

/// No while the registry does not exist, or before the feature has set its gate.
bool Asks(const std::function<bool()>& answer) {
    // The order counts: `answer` is tested before it is called, because calling an empty
    // `std::function` throws.
    return GameServices::IsInstanceExist() && answer && answer();
}

}  // namespace

void CurrencyTypeExtensions::SetMonopolyGate(CurrencyFeatureGate gate) {
    FeatureGates().monopoly = std::move(gate);
}

void CurrencyTypeExtensions::SetMansionGate(CurrencyFeatureGate gate) {
    FeatureGates().mansion = std::move(gate);
}

bool CurrencyTypeExtensions::IsMonopolyAvailableForShow(CurrencyType type) {
    // A currency outside the feature's list passes at once, without the gate being asked.
    return !IsMonopolyCurrency(type) || Asks(FeatureGates().monopoly.shown);
}

bool CurrencyTypeExtensions::IsMonopolyAvailableForShowOnLevel(CurrencyType type) {
    return !IsMonopolyCurrency(type) || Asks(FeatureGates().monopoly.shownOnLevel);
}

bool CurrencyTypeExtensions::IsMansionAvailableForShow(CurrencyType type) {
    return !IsMansionCurrency(type) || Asks(FeatureGates().mansion.shown);
}

float CurrencyTypeExtensions::ToPremium(CurrencyType type, float value) {
    // 5 roll bones come to 50 gems, 5 hammers to 30. Any other type is logged and its amount comes
    // back unchanged.
    if (type == CurrencyType::RollBones) return value * 10.0f;
    if (type == CurrencyType::MansionHammers) return value * 6.0f;
    CustomDebug::LogErrorFormat("Can't convert {0} to premium. No currency rate data.", type);
    return value;
}

std::string CurrencyTypeExtensions::UiCurrencyName(CurrencyType type) {
    switch (type) {
        case CurrencyType::Simple: return "Coins";
        case CurrencyType::Premium: return "Gems";
        case CurrencyType::MansionHammers: return "Hammers";
        case CurrencyType::RollBones: return "Roll Bones";
        case CurrencyType::Skulls: return "Skulls";
        // Currencies without a case, such as `SeasonEventPoints`, are logged and get an empty
        // name.
        default: CustomDebug::LogErrorFormat("No name for currency {0}", type); return {};
    }
}

}  // namespace Inkvale
