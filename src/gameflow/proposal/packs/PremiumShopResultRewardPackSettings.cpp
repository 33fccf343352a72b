/*
 * Draws the premium shop's random offers from the available skins and currency, then gives the
 * last place to a reward from a separate list. Skins that appear anywhere in the authored sequence
 * are filtered out of each draw.
 */
#include "gameflow/proposal/packs/PremiumShopResultRewardPackSettings.h"

#include "engine/base/Fields.h"
#include "foundation/diagnostics/CustomDebug.h"
#include "gameflow/proposal/rewards/CurrencyReward.h"
#include "gameflow/proposal/rewards/RewardDataUtility.h"

namespace Inkvale {

void PremiumShopResultRewardPackSettings::Fields(FieldVisitor& visit) {
    SingleRewardPackSettings::Fields(visit);
    visit("rightPackRewards", rightPackRewards);
}

void PremiumShopResultRewardPackSettings::OnLoaded() {
    DefaultReceiveTypeTo(RewardDataReceiveType::Currency, RewardDataUtility::Join(rightPackRewards));
}

RewardList PremiumShopResultRewardPackSettings::GetCommonShowRewardPack() {
    const RewardList ofSequence = GetSequenceData();
    // Taken once for the whole pack; the loop subtracts the rewards already drawn, so none of
    // these objects repeats.
    const RewardList available = RewardDataUtility::Join(AvailableSkinsRewardData(), AvailableCurrencyRewardData());
    RewardList pack;
    for (int slot = 0; slot < rewardCountInPack; ++slot) {
        RewardList candidates = RewardDataUtility::Except(available, pack);
        if (candidates.empty()) CustomDebug::LogFormat("Wrong reward select in {0}", Name());
        candidates = RewardDataUtility::RemoveIgnoredCharacterSkinRewards(std::move(candidates), ofSequence);
        AddRandomReward(pack, RewardDataUtility::RemoveIgnoredWeaponSkinRewards(std::move(candidates), ofSequence));
    }
    SortByReceiveType(pack);
    // Must follow the sort, which could otherwise move this reward away from the end. In a pack of
    // three, the first two keep their sorted places and the third is dropped for the new one. An
    // empty `rightPackRewards` leaves the pack as drawn.
    if (!pack.empty() && !rightPackRewards.empty())
        pack.back() = RewardDataUtility::GetRandomReward(RewardDataUtility::Join(rightPackRewards));
    return pack;
}

}  // namespace Inkvale
