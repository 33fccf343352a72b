#pragma once

#include <vector>

#include "core/rewards/RewardData.h"
#include "presentation/hud/UiCurrencyData.h"
#include "ui/level/rewards/UiRewardReceiveBehaviour.h"

namespace Inkvale {

class AnimatorScreen;

/// The reward popup's face for a batch: its first skin, and the sum of each currency.
class UiRewardReceiveScreenSeveralBehaviour final : public UiRewardReceiveBehaviour {
public:
    struct Data : UiRewardReceiveBehaviour::Data {
        void Fields(FieldVisitor& visit);

        std::vector<UiCurrencyData> uiCurrencyData;
    };

    UiRewardReceiveScreenSeveralBehaviour(const Data& faceData, AnimatorScreen* screen)
        : UiRewardReceiveBehaviour(faceData, screen), counters(faceData.uiCurrencyData) {}

    void SetupReward(const RewardList& rewards) override;

private:
    void ApplyRewards() override;
    void ShowSum(const UiCurrencyData& counter) const;

    std::vector<UiCurrencyData> counters;
    RewardList rewardData;
};

}  // namespace Inkvale
