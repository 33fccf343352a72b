#pragma once

#include <vector>

#include "presentation/widgets/UiProgressBar.h"

namespace Inkvale {

class Animator;
class Sprite;
class UiText;

/// The bar of the league's chests, in the menu entry and on the board: each chest bounces as the fill passes it.
class UiLeagueIntermediateRewardProgressBar final : public UiProgressBar {
public:
    struct ChestData {
        void Fields(FieldVisitor& visit);

        Ref<Image> image;
        Ref<Animator> animator;
        float progressTreshholdToBounce = 0.0f;
    };

    void Fields(FieldVisitor& visit) override;
    void Deinitialize() override;

    void SetObjectActive(bool isActive);
    /// Chests already received are hidden.
    void SetupReceivedRewards(int currentReceivedReward);
    void SetChestsVisual(const std::vector<Ref<Sprite>>& sprites);
    void RefreshStage(int currentStage, int stageCount);

protected:
    void OnUpdateProgress(float from, float to, Callback<float> onValueChanged) override;

private:
    void PlayRiseSound();

    std::vector<ChestData> chestsData;
    Ref<UiText> stageText;
    Ref<Animator> progressBarAnimator;
};

}  // namespace Inkvale
