/*
 * Draws the shop's random offers slot by slot, trying skins first and falling back to currency.
 * `availableFillType` is state shared between the drawing loop and the availability filter: the
 * loop sets it before each slot, and the filter uses it to steer between skins for video and the
 * others. The finished pack is sorted by receive type, so the order of drawing is not the order of
 * showing.
 */
#include "gameflow/proposal/packs/ShopResultRewardPackSettings.h"

#include "core/player/PlayerCurrencyData.h"
#include "core/services/GameServices.h"
#include "core/statistics/IPlayerStatisticService.h"
#include "foundation/diagnostics/CustomDebug.h"
#include "gameflow/proposal/rewards/CurrencyReward.h"
#include "gameflow/proposal/rewards/RewardDataUtility.h"
#include "gameflow/proposal/rewards/ShooterSkinReward.h"
#include "gameflow/proposal/rewards/WeaponSkinReward.h"

namespace Inkvale {

void ShopResultRewardPackSettings::Fields(FieldVisitor& visit) {
    SingleRewardPackSettings::Fields(visit);
    visit("premiumRewardCountInPack", premiumRewardCountInPack);
    visit("lessCurrencyDifference", lessCurrencyDifference);
    visit("moreCurrencyDifference", moreCurrencyDifference);
    visit("shouldProposeCloseToPlayerCurrency", shouldProposeCloseToPlayerCurrency);
    visit("firstShowShooterSkinRewards", firstShowShooterSkinRewards);
    visit("firstShowWeaponSkinRewards", firstShowWeaponSkinRewards);
}

void ShopResultRewardPackSettings::OnLoaded() {
    // Covers only the first show lists declared by this class.
    DefaultReceiveTypeTo(RewardDataReceiveType::Video,
                         RewardDataUtility::Join(firstShowShooterSkinRewards, firstShowWeaponSkinRewards));
}

// The base rule, including the weapon type, is applied first. The fill type then restricts skins
// alone: `OnlyVideo` passes skins for video, `ExpectVideo` passes only those that are not, and
// `None` passes both.
bool ShopResultRewardPackSettings::IsRewardDataAvailable(const RewardData* data) const {
    if (!SingleRewardPackSettings::IsRewardDataAvailable(data)) return false;
    if (!RewardDataUtility::IsSkinReward(data) || availableFillType == AvailableFillType::None) return true;
    return data->IsForVideo() == (availableFillType == AvailableFillType::OnlyVideo);
}

RewardList ShopResultRewardPackSettings::GetCommonShowRewardPack() {
    RewardList pack;
    const bool areSkinsSoldOut = AvailableSkinsRewardData().empty();
    for (int slot = 0; slot < rewardCountInPack; ++slot) {
        // Set anew for each slot, before the candidates are gathered. The first slot starts from
        // an empty pack and so asks for a video skin; once the pack holds any reward for video,
        // later slots ask for the other kind.
        availableFillType = std::ranges::any_of(pack, &RewardData::IsForVideo) ? AvailableFillType::ExpectVideo
                                                                               : AvailableFillType::OnlyVideo;
        // With `skinsCountInPack` = 2 and three slots, slots 0 and 1 try skins and slot 2 goes
        // straight to currency. A skin slot that finds no candidate becomes a currency slot.
        RewardList candidates = slot < skinsCountInPack ? SkinCandidates(pack) : RewardList();
        if (candidates.empty()) candidates = CurrencyCandidates(pack, areSkinsSoldOut);
        if (candidates.empty()) CustomDebug::LogFormat("Wrong reward select in {0}", Name());
        AddRandomReward(pack, std::move(candidates));
    }
    SortByReceiveType(pack);
    return pack;
}

// Narrows the skins to prices near the player's coins when the setting asks for it. Both bounds
// are inclusive: with 1000 coins, `lessCurrencyDifference` = 300 and `moreCurrencyDifference` =
// 200, prices from 700 to 1200 qualify.
RewardList ShopResultRewardPackSettings::SkinCandidates(const RewardList& pack) const {
    RewardList skins = RewardDataUtility::Except(AvailableSkinsRewardData(), pack);
    if (!shouldProposeCloseToPlayerCurrency) return skins;
    const float coins =
        GameServices::Instance()->PlayerStatisticService()->CurrencyData()->GetEarnedCurrency(CurrencyType::Simple);
    const RewardList withinReach = RewardDataUtility::Where(skins, [&](const RewardData& skin) {
        return skin.IsPurchasable() && skin.price >= coins - lessCurrencyDifference &&
               skin.price <= coins + moreCurrencyDifference;
    });
    // Closeness is a preference, not a condition: if no purchasable skin falls in the range, all
    // the skins stay candidates.
    return withinReach.empty() ? skins : withinReach;
}

// Offers premium currency only while the skins are sold out and the pack is below its premium
// limit. With a limit of 1, the first currency slot takes premium and the next one falls through
// to the ordinary list.
RewardList ShopResultRewardPackSettings::CurrencyCandidates(const RewardList& pack, bool areSkinsSoldOut) const {
    // Counted from the pack itself at each call, so no tally has to be kept between slots.
    const auto premiumCount = std::ranges::count_if(pack, [](const auto& reward) {
        const auto* currency = dynamic_cast<const CurrencyReward*>(reward.get());
        return currency != nullptr && currency->currencyType == CurrencyType::Premium;
    });
    RewardList premium = RewardDataUtility::Except(AvailablePremiumCurrencyRewardData(), pack);
    if (premiumCount < premiumRewardCountInPack && areSkinsSoldOut && !premium.empty()) return premium;
    return RewardDataUtility::Except(AvailableCurrencyRewardData(), pack);
}

}  // namespace Inkvale
