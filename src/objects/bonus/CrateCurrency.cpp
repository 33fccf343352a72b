/*
 * Settles the currency and amount of a crate in one place, so that its sprite and its payment
 * agree.
 */
#include "objects/bonus/CrateCurrency.h"

#include "core/player/CurrencyTypeExtensions.h"
#include "levels/data/BonusLevelObjectData.h"

namespace Inkvale {

namespace {

constexpr float CoinsPerMansionCurrency = 10;

}  // namespace

CrateCurrency CrateCurrency::Of(const BonusLevelObjectData& data) {
    const CurrencyType own = data.currencyType;
    // The first failed check wins: an amount of 3 becomes 30 Simple here, but stays 3 as Premium
    // below.
    if (!CurrencyTypeExtensions::IsMansionAvailableForShow(own))
        return {CurrencyType::Simple, data.currencyAmount * CoinsPerMansionCurrency};
    if (!CurrencyTypeExtensions::IsMonopolyAvailableForShowOnLevel(own))
        return {CurrencyType::Premium, data.currencyAmount};
    return {own, data.currencyAmount};
}

}  // namespace Inkvale
