#pragma once

#include "core/enums/CurrencyType.h"
#include "core/lifecycle/IDeinitializable.h"
#include "engine/base/Callback.h"
#include "engine/base/OrderedMap.h"

namespace Inkvale {

class CurrencyReward;
class RewardData;

/// Adds up currency rewards, so that each currency is granted once.
class RewardDataMergeHelper final : public IDeinitializable {
public:
    /// False for anything but a currency reward. The reward itself is not changed.
    bool TryMergeReward(const RewardData* rewardData);
    /// Hands out the sums in the order in which their currencies first came, and starts afresh.
    void ApplyMergedReward(const Callback<std::shared_ptr<CurrencyReward>>& callback);
    void Deinitialize() override { mergedRewardData.clear(); }

private:
    OrderedMap<CurrencyType, std::shared_ptr<CurrencyReward>> mergedRewardData;
};

}  // namespace Inkvale
