/*
 * Opens and applies the reward, then runs the callback before ApplyReward returns, with no delay.
 */
#include "gameflow/proposal/apply/DefaultRewardApplyHelper.h"

#include "core/rewards/RewardData.h"

namespace Inkvale {

void DefaultRewardApplyHelper::ApplyReward(const std::shared_ptr<RewardData>& reward, Callback<> onClaimed) {
    reward->Open();
    reward->Apply();
    onClaimed();
}

}  // namespace Inkvale
