#pragma once

#include <memory>

#include "core/rewards/RewardData.h"
#include "ui/level/rewards/UiRewardReceiveBehaviour.h"

namespace Inkvale {

class AnimatorScreen;
class RewardData;

/// The reward popup's face for one skin.
class UiRewardReceiveScreenSkinBehaviour final : public UiRewardReceiveBehaviour {
public:
    UiRewardReceiveScreenSkinBehaviour(const Data& faceData, AnimatorScreen* screen)
        : UiRewardReceiveBehaviour(faceData, screen) {}

    /// Takes the first.
    void SetupReward(const RewardList& rewards) override;

private:
    void ApplyRewards() override;

    std::shared_ptr<RewardData> rewardData;
};

}  // namespace Inkvale
