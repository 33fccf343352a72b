/*
 * Gathers currency rewards into one sum per currency until they are handed out.
 */
#include "gameflow/proposal/rewards/RewardDataMergeHelper.h"

#include "gameflow/proposal/rewards/CurrencyReward.h"

namespace Inkvale {

bool RewardDataMergeHelper::TryMergeReward(const RewardData* rewardData) {
    const auto* reward = dynamic_cast<const CurrencyReward*>(rewardData);
    if (reward == nullptr) return false;
    std::shared_ptr<CurrencyReward>& merged = mergedRewardData[reward->currencyType];
    if (merged) {
        merged->value += reward->value;
    } else {
        // The copy takes later additions, so the caller's reward keeps its amount: 50 and then 25
        // make 75 here.
        merged = Make<CurrencyReward>(*reward);
    }
    return true;
}

void RewardDataMergeHelper::ApplyMergedReward(const Callback<std::shared_ptr<CurrencyReward>>& callback) {
    // The map is emptied before the first callback, so a reward merged during a callback starts a
    // new sum.
    for (const auto& [type, reward] : std::exchange(mergedRewardData, {})) callback(reward);
}

}  // namespace Inkvale
