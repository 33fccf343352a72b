/*
 * Serves shared reward settings from an asset: its fields are visited by name, and lookups then
 * read them. The two skip animations are handed out as copies whose delay comes from the A/B data
 * at the time of the call. Pictures and trail effects are found by currency type in two separate
 * tables, one for rewards and one for shop prices.
 */
#include "core/rewards/CommonRewardSettings.h"

#include "core/abtest/AbTestData.h"
#include "core/abtest/IAbTestService.h"
#include "core/services/GameServices.h"
#include "core/settings/FindRow.h"
#include "engine/base/Fields.h"
#include "engine/render/Sprite.h"

namespace Inkvale {

void CommonRewardSettings::CurrencySpritesSettings::Fields(FieldVisitor& visit) {
    visit("type", type);
    visit("sprite", sprite);
}

void CommonRewardSettings::CurrencyVisualSettings::Fields(FieldVisitor& visit) {
    // Visits the base fields first, so a reward row has the same type and sprite entries as a
    // price row, plus its trail.
    CurrencySpritesSettings::Fields(visit);
    visit("fxTrail", fxTrail);
}

void CommonRewardSettings::Fields(FieldVisitor& visit) {
    visit("nothingReceivedSkipKey", nothingReceivedSkipKey);
    visit("somethingReceivedSkipKey", somethingReceivedSkipKey);
    visit("skipRootAlphaAnimation", skipRootAlphaAnimation);
    visit("forcemeterSkipRootAlphaAnimation", forcemeterSkipRootAlphaAnimation);
    visit("currencySpritesSettings", currencySpritesSettings);
    visit("priceSpritesSettings", priceSpritesSettings);
    visit("moneyTrailAnimation", moneyTrailAnimation);
    visit("scaleInCurrencyAnimation", scaleInCurrencyAnimation);
    visit("scaleOutCurrencyAnimation", scaleOutCurrencyAnimation);
    visit("liveOpsesButtonPressData", liveOpsesButtonPressData);
    visit("rateUsRewardData", rateUsRewardData);
    visit("eventActiveTimerSkin", eventActiveTimerSkin);
    visit("eventDisabledTimerSkin", eventDisabledTimerSkin);
}

FactorAnimation CommonRewardSettings::SkipRootAlphaAnimation() const {
    // Works on a copy, so the delay set below does not alter the animation held by the asset. That
    // delay replaces whatever the asset gave.
    FactorAnimation animation = skipRootAlphaAnimation;
    animation.SetDelay(GameServices::Instance()->AbTestService()->CommonData().proposalSkipShowDelay);
    return animation;
}

FactorAnimation CommonRewardSettings::ForcemeterSkipRootAlphaAnimation() const {
    FactorAnimation animation = forcemeterSkipRootAlphaAnimation;
    // Differs from the method above in both the animation and the delay it reads.
    animation.SetDelay(GameServices::Instance()->AbTestService()->CommonData().forcemeterSkipShowDelay);
    return animation;
}

Ref<Sprite> CommonRewardSettings::FindShopPriceRewardSprite(CurrencyType type) const {
    // Searches the price table, so a currency may show another picture in the shop than as a
    // reward.
    return ValueOf(FindRow(priceSpritesSettings, &CurrencySpritesSettings::type, type),
                   &CurrencySpritesSettings::sprite);
}

Ref<Sprite> CommonRewardSettings::FindCurrencyRewardSprite(CurrencyType type) const {
    return ValueOf(FindRow(currencySpritesSettings, &CurrencySpritesSettings::type, type),
                   &CurrencySpritesSettings::sprite);
}

std::string CommonRewardSettings::FindCurrencyTrailFx(CurrencyType type) const {
    // Trails exist in the reward table alone; price rows have no such field.
    return ValueOf(FindRow(currencySpritesSettings, &CurrencySpritesSettings::type, type),
                   &CurrencyVisualSettings::fxTrail);
}

}  // namespace Inkvale
