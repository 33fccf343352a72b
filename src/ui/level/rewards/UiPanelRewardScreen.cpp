/*
 * Runs a panel that trades a video for a reward and keeps its cooldown display current. Refresh
 * reads the derived class's controller and proposal and sets the timer text and buttons; it runs
 * at initialization, then on a timer while the screen is subscribed to frame updates, from Show to
 * Hide. A successful video asks the controller for the reward, presents it and calls the derived
 * class's hook. The menu buttons hide the panel and go to the main menu.
 */
#include "ui/level/rewards/UiPanelRewardScreen.h"

#include "core/keys/EffectKeys.h"
#include "core/level/GameModeExtension.h"
#include "core/lifecycle/BehaviourLifecycle.h"
#include "core/player/PlayerData.h"
#include "core/rewards/RewardData.h"
#include "core/services/GameServices.h"
#include "core/statistics/IPlayerStatisticService.h"
#include "engine/base/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/UiText.h"
#include "engine/ui/controls/Button.h"
#include "foundation/contracts/IAdvertisingManager.h"
#include "foundation/services/Services.h"
#include "gameflow/proposal/ProposalContracts.h"
#include "gameflow/proposal/skins/AdsSkinPanelsSettings.h"
#include "gameflow/proposal/skins/UiPanelRewardController.h"
#include "presentation/screens/UiScreenManager.h"
#include "presentation/video/RewardedVideoButton.h"
#include "ui/level/rewards/UiRewardReceiveScreen.h"

namespace Inkvale {

namespace {

// The ad request is the menu's callback, and nothing of the panel is captured, so it does not
// depend on the screen being left. Without an advertising manager only the menu shows.
void ShowMenuThenInterstitial() {
    Ui::UiScreenManager::Instance()->ForceShowScreen(ScreenType::MainMenu, [] {
        if (const auto ads = Services::AdvertisingManager())
            ads->TryShowAdByModule(AdModule::Interstitial, "GalleryClose");
    });
}

}  // namespace

void UiPanelRewardScreen::Fields(FieldVisitor& visit) {
    AnimatorScreen::Fields(visit);
    visit("rewardRoot", rewardRoot);
    visit("rewardButton", rewardButton);
    visit("disabledRewardButton", disabledRewardButton);
    visit("timeLeftRewardText", timeLeftRewardText);
    visit("currentLevelText", currentLevelText);
    visit("menuButtons", menuButtons);
}

void UiPanelRewardScreen::Initialize(ViewCallbacks callbacks) {
    AnimatorScreen::Initialize(std::move(callbacks));
    rewardButton->Initialize(VideoPlacementKey());
    rewardButton->OnVideoShowEnded.Add(this, &UiPanelRewardScreen::RewardButton_OnVideoShowEnded);

    // The header is set once here; Refresh does not touch it, so a later change of the last played
    // mode does not show until the next Initialize.
    const GameMode mode = GameServices::Instance()->PlayerStatisticService()->PlayerData()->LastPlayedMode();
    currentLevelText->SetText(GameModeExtension::UiHeaderText(mode));
    Refresh();
}

void UiPanelRewardScreen::Deinitialize() {
    rewardButton->Deinitialize();
    rewardButton->OnVideoShowEnded.RemoveAll(this);
    AnimatorScreen::Deinitialize();
}

void UiPanelRewardScreen::Show() {
    AnimatorScreen::Show();
    BehaviourLifecycle::OnUpdate.Add(this, &UiPanelRewardScreen::BehaviourLifecycle_OnUpdate);
}

// Unsubscribes before the base hides, so the timer stops at the start of the hide.
void UiPanelRewardScreen::Hide() {
    BehaviourLifecycle::OnUpdate.Remove(this, &UiPanelRewardScreen::BehaviourLifecycle_OnUpdate);
    AnimatorScreen::Hide();
}

void UiPanelRewardScreen::InitializeButtons() {
    rewardButton->InitializeButtons();
    for (Button* button : menuButtons) button->OnClick.Add(this, &UiPanelRewardScreen::MenuButton_OnClick);
}

void UiPanelRewardScreen::DeinitializeButtons() {
    rewardButton->DeinitializeButtons();
    for (Button* button : menuButtons) button->OnClick.Remove(this, &UiPanelRewardScreen::MenuButton_OnClick);
}

// Availability decides on the whole reward block; within it exactly one of the two buttons is
// active, the live one or its disabled double. Resetting the delay here makes any refresh, timed
// or not, start a new wait.
void UiPanelRewardScreen::Refresh() {
    updateDelay = 0.0f;
    timeLeftRewardText->SetText(Controller().Settings()->UiTimeLeft());
    rewardRoot->SetActive(Proposal().IsAvailable());
    const bool canPropose = Proposal().CanPropose();
    rewardButton->sceneObject->SetActive(canPropose);
    disabledRewardButton->sceneObject->SetActive(!canPropose);
}

// The wait restarts from zero and does not carry the excess over: with frames of 0.2 seconds the
// sum reaches 0.6 on the third frame, and Refresh runs then.
void UiPanelRewardScreen::BehaviourLifecycle_OnUpdate(float deltaTime) {
    updateDelay += deltaTime;
    if (updateDelay > updateFrameRate) Refresh();
}

void UiPanelRewardScreen::MenuButton_OnClick() {
    Hide([] { ShowMenuThenInterstitial(); });
}

void UiPanelRewardScreen::RewardButton_OnVideoShowEnded(AdActionResultType result) {
    if (result != AdActionResultType::Success) return;
    // The last skin may have been granted elsewhere while the video played.
    const std::shared_ptr<RewardData> reward = Controller().GrantVideoReward(&Proposal());
    // With no reward there is no popup and no hook; the panel is just brought up to date.
    if (!reward) return Refresh();
    UiRewardReceiveScreen::Present(reward, EffectKeys::FxGUICharacterOpenShine);
    // The buttons are not refreshed on this path; the next timed Refresh picks up the new
    // cooldown.
    OnRewardReceived();
}

}  // namespace Inkvale
