/*
 * Drives a skin screen's life around its tabs. Initialize sets the starting state and makes the
 * tabs, Show moves the camera and enables the current tab, and Deinitialize clears and shuts it
 * down. RefreshBehaviour is the one place where tabs are swapped, and it carries the reward
 * listener along with the enabled tab. Touches set a flag that blocks the menu buttons until
 * shortly after the finger is lifted.
 */
#include "ui/menu/skins/UiSkinScreen.h"

#include "core/enums/ScreenType.h"
#include "core/input/IngameTouchMonitor.h"
#include "core/keys/EffectKeys.h"
#include "core/level/GameModeExtension.h"
#include "core/player/PlayerData.h"
#include "core/rewards/RewardData.h"
#include "core/settings/CameraOffsetSettings.h"
#include "engine/base/Fields.h"
#include "engine/text/UiText.h"
#include "engine/ui/controls/Button.h"
#include "foundation/data/AdPlacementType.h"
#include "foundation/scheduling/Scheduler.h"
#include "levels/finishers/FinisherSteps.h"
#include "presentation/hud/UiHudTop.h"
#include "presentation/screens/UiScreenManager.h"
#include "ui/level/rewards/UiRewardReceiveScreen.h"
#include "ui/menu/MenuUtility.h"
#include "ui/menu/skins/UiSkinScroll.h"

namespace Inkvale {

void UiSkinScreen::Fields(FieldVisitor& visit) {
    AnimatorScreen::Fields(visit);
    visit("uiHudTopSelector", uiHudTopSelector);
    visit("settingsButtons", settingsButtons);
    visit("currentLevelText", currentLevelText);
    visit("menuButtons", menuButtons);
    visit("cameraOffsetSettings", cameraOffsetSettings);
}

void UiSkinScreen::Initialize(ViewCallbacks callbacks) {
    AnimatorScreen::Initialize(std::move(callbacks));
    MenuUtility::StartHud(uiHudTopSelector);
    currentLevelText->SetText(GameModeExtension::UiHeaderText(MenuUtility::Player().LastPlayedMode()));
    // The state and the tabs are only prepared here; no tab is enabled before Show. The tabs copy
    // their scene objects from the fields, so those must be filled by now.
    scrollState = InitialScrollState();
    behaviours = InitialBehaviours();
}

void UiSkinScreen::Show() {
    AnimatorScreen::Show();
    MenuUtility::MoveCamera(*cameraOffsetSettings);
    RefreshBehaviour();
}

void UiSkinScreen::Deinitialize() {
    Scheduler::Instance()->UnscheduleAllMethodForTarget(this);
    uiHudTopSelector.ActualUiHudTop()->DeinitializeCurrencyRefresh();
    if (currentBehaviour) {
        currentBehaviour->Clear();
        currentBehaviour->Deinitialize();
    }
    AnimatorScreen::Deinitialize();
}

void UiSkinScreen::InitializeButtons() {
    IngameTouchMonitor::OnAnyTap.AddOnce(this, &UiSkinScreen::TouchMonitor_OnAnyTap);
    IngameTouchMonitor::OnAnyUp.AddOnce(this, &UiSkinScreen::TouchMonitor_OnAnyUp);
    for (Button* button : settingsButtons) button->OnClick.AddOnce(this, &UiSkinScreen::SettingsButton_OnClick);
    for (Button* button : menuButtons) button->OnClick.AddOnce(this, &UiSkinScreen::MenuButton_OnClicked);
}

void UiSkinScreen::DeinitializeButtons() {
    IngameTouchMonitor::OnAnyTap.RemoveAll(this);
    IngameTouchMonitor::OnAnyUp.RemoveAll(this);
    for (Button* button : settingsButtons) button->OnClick.RemoveAll(this);
    for (Button* button : menuButtons) button->OnClick.RemoveAll(this);
}

void UiSkinScreen::RefreshBehaviour() {
    if (currentBehaviour) {
        // The listener goes before the tab is disabled, so that only the enabled tab can bring up
        // the reward screen.
        currentBehaviour->OnShouldReceiveReward.RemoveAll(this);
        currentBehaviour->Disable();
    }
    currentBehaviour = CurrentScrollBehaviour();
    // With no tab for the state, the old one is still disabled and currentBehaviour is left null,
    // which the other methods test for.
    if (!currentBehaviour) return;
    currentBehaviour->Enable();
    currentBehaviour->OnShouldReceiveReward.Add(this, &UiSkinScreen::OnReceiveReward);
}

// Both states must have a tab, and Initialize must have run, since the two halves of the name come
// from the tabs themselves.
std::string UiSkinScreen::GetShowTabTriggerKey(SkinScreenState from, SkinScreenState to) const {
    return behaviours.At(from)->AnimatorTrigerKey() + behaviours.At(to)->AnimatorTrigerKey();
}

void UiSkinScreen::OnReceiveReward(const std::shared_ptr<RewardData>& reward) {
    UiRewardReceiveScreen::Present(reward, EffectKeys::FxGUICharacterOpenShine);
}

void UiSkinScreen::TouchMonitor_OnAnyTap() {
    // Drops a release still pending from the last touch. Otherwise, with a finger up at 1.00 s and
    // down again at 1.05 s, the release due at 1.10 s would clear the flag while the finger is
    // still down.
    Scheduler::Instance()->UnscheduleAllMethodForTarget(this);
    isHoldingIngameTouchMonitor = true;
}

void UiSkinScreen::TouchMonitor_OnAnyUp() {
    Scheduler::Instance()->CallMethodWithDelay(
        this, [this] { isHoldingIngameTouchMonitor = false; }, HoldReleaseDelay);
}

void UiSkinScreen::SettingsButton_OnClick() {
    Ui::UiScreenManager::Instance()->ForceShowScreen(ScreenType::Settings);
}

void UiSkinScreen::MenuButton_OnClicked() {
    // A release of the finger that ends on a menu button must not count as leaving the screen.
    if (isHoldingIngameTouchMonitor) return;
    // Only after the hide: `Deinitialize` ends all tweens, and would take the menu's with them.
    Hide([] {
        Ui::UiScreenManager::Instance()->ForceShowScreen(
            ScreenType::MainMenu, [] { FinisherSteps::ShowInterstitial(AdPlacementType::GalleryClose, nullptr); });
    });
}

}  // namespace Inkvale
