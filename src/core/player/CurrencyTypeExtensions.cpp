#include "core/player/CurrencyTypeExtensions.h"

#include "core/player/PlayerCurrencyData.h"
#include "foundation/collections/ArrayExtension.h"
#include "foundation/diagnostics/CustomDebug.h"

namespace Inkvale {

int CurrencyTypeExtensions::ToIntCurrency(float value) {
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

float CurrencyTypeExtensions::ToPremium(CurrencyType type, float value) {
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
        default: CustomDebug::LogErrorFormat("No name for currency {0}", type); return {};
    }
}

}  // namespace Inkvale
