/*
 * Pairs a reward with the kind expected of it, and gives the reward back when the two agree.
 */
#include "core/rewards/RewardDataInspectorSerialization.h"

#include "engine/base/Fields.h"
#include "engine/base/Log.h"

namespace Inkvale {

void RewardDataInspectorSerialization::Fields(FieldVisitor& visit) {
    visit("rewardType", rewardType);
    visit("reward", reward);
}

std::shared_ptr<RewardData> RewardDataInspectorSerialization::RewardData() const {
    // `HasKind` comes first, so its error is logged even when no reward is held. A skin held under
    // the kind Currency gives null.
    return HasKind() && reward && reward->Type() == rewardType ? reward : nullptr;
}

std::shared_ptr<RewardData> RewardDataInspectorSerialization::SetRewardData(
    std::shared_ptr<Inkvale::RewardData> value) {
    // The reward is kept without a look at its kind, which is compared at the next read. With no
    // kind set, the old one stays, yet the caller still gets `value` back.
    if (HasKind()) reward = value;
    return value;
}

bool RewardDataInspectorSerialization::HasKind() const {
    if (rewardType == RewardType::None)
        Log::Error("No data found for rewardType {0} in {1}", rewardType, "RewardDataInspectorSerialization");
    return rewardType != RewardType::None;
}

}  // namespace Inkvale
