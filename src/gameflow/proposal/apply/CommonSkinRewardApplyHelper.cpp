/*
 * Opens a skin reward and passes it to the popup with the screen's idle effect key; the claim
 * callback moves on to the popup, so nothing here runs it.
 */
#include "gameflow/proposal/apply/CommonSkinRewardApplyHelper.h"

#include "core/rewards/RewardData.h"
#include "ui/level/rewards/RewardReceiveScreen.h"
#include "ui/level/rewards/UiRewardReceiveScreen.h"

namespace Inkvale {

CommonSkinRewardApplyHelper::CommonSkinRewardApplyHelper(RewardReceiveScreen* screen) : screen(screen) {}

void CommonSkinRewardApplyHelper::ApplyReward(const std::shared_ptr<RewardData>& reward, Callback<> onClaimed) {
    reward->Open();
    UiRewardReceiveScreen::Present(reward, screen->RewardScreenIdleFxKey(), std::move(onClaimed));
}

}  // namespace Inkvale
