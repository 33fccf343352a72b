/*
 * Keeps a growing list of rewards under one key, where the presence of the key is what says that
 * some are waiting. `Keep` leaves its commit to the caller, while `Forget` makes its own.
 */
#include "core/rewards/UnseenRewards.h"

#include <algorithm>

#include "core/rewards/RewardDataSerialization.h"
#include "foundation/preferences/CustomPreferenceStore.h"

namespace Inkvale {

void UnseenRewards::Keep(const RewardList& rewards) const {
    // With no reward to add, nothing is written, so the key is not created and `IsAny` stays
    // false.
    if (std::ranges::none_of(rewards, [](const auto& reward) { return reward != nullptr; })) return;
    // `SetData` replaces the whole record, so the earlier rewards are read back first: A kept,
    // then null and B added, gives A, B.
    RewardList kept = Rewards();
    for (const std::shared_ptr<RewardData>& reward : rewards) {
        if (reward) kept.push_back(reward);
    }
    RewardDataSerializationArray(saveKey).SetData(kept);
}

bool UnseenRewards::IsAny() const {
    return CustomPreferenceStore::HasKey(saveKey);
}

RewardList UnseenRewards::Rewards() const {
    return IsAny() ? RewardDataSerializationArray(saveKey).Data() : RewardList{};
}

void UnseenRewards::Forget() const {
    if (!IsAny()) return;
    CustomPreferenceStore::DeleteKey(saveKey);
    CustomPreferenceStore::Commit();
}

}  // namespace Inkvale
