/*
 * Declares a panel whose reward source, proposal and video placement come from the derived class,
 * while the base owns the buttons, the timer and the flow from video to reward.
 */
#pragma once

#include "foundation/data/AdActionResultType.h"
#include "presentation/screens/AnimatorScreen.h"

namespace Inkvale {

class Button;
class IProposable;
class RewardedVideoButton;
class UiPanelRewardController;
class UiText;

/// The base of a screen that gives a random reward for a video and then shows its cooldown.
class UiPanelRewardScreen : public AnimatorScreen {
public:
    using AnimatorScreen::Hide;
    using AnimatorScreen::Show;

    void Fields(FieldVisitor& visit) override;
    void Initialize(ViewCallbacks callbacks) override;
    void Deinitialize() override;
    void Show() override;
    void Hide() override;
    void InitializeButtons() override;
    void DeinitializeButtons() override;

protected:
    // Both are returned by reference and used without a check, so they must exist by the time
    // Initialize runs, which already calls Refresh.
    virtual UiPanelRewardController& Controller() = 0;
    virtual IProposable& Proposal() = 0;
    virtual std::string_view VideoPlacementKey() const = 0;
    // Called after the popup has been requested, and only when a reward was really granted.
    virtual void OnRewardReceived() {}

private:
    /// Seconds between refreshes.
    static constexpr float updateFrameRate = 0.5f;

    void Refresh();
    void BehaviourLifecycle_OnUpdate(float deltaTime);
    void MenuButton_OnClick();
    void RewardButton_OnVideoShowEnded(AdActionResultType result);

    Ref<SceneObject> rewardRoot;
    Ref<RewardedVideoButton> rewardButton;
    Ref<Button> disabledRewardButton;
    Ref<UiText> timeLeftRewardText;
    Ref<UiText> currentLevelText;
    std::vector<Ref<Button>> menuButtons;
    // Seconds gathered since the last Refresh.
    float updateDelay = 0.0f;
};

}  // namespace Inkvale
