/*
 * Keeps the first reward of the list, shows it and applies it on a press. An empty list still
 * plays the shine, and applying then only logs a warning.
 */
#include "ui/level/rewards/UiRewardReceiveScreenSkinBehaviour.h"

#include "foundation/diagnostics/CustomDebug.h"

namespace Inkvale {

void UiRewardReceiveScreenSkinBehaviour::SetupReward(const RewardList& rewards) {
    rewardData = rewards.empty() ? nullptr : rewards.front();
    if (rewardData) skinHandler.SetupReward(*rewardData);
    PlayFx();
}

void UiRewardReceiveScreenSkinBehaviour::ApplyRewards() {
    if (rewardData) return rewardData->Apply();
    CustomDebug::LogWarningFormat("Attempt to receive null reward data in {0}", "UiRewardReceiveScreenSkinBehaviour");
}

}  // namespace Inkvale
