/*
 * Runs one layout of the main menu: its play and settings buttons, its proposal widgets and the
 * lock that lets one widget at a time force itself on the player. Enable wires the widgets to the
 * monitor and schedules a first attempt; later attempts come from the monitor's event or from a
 * live-ops widget, and an attempt ends at once while the lock is held. The lock lives in the
 * monitor, so the screen can set it from outside through SetAnyForceProposeActive. Button handlers
 * are kept apart from Enable and Disable, because they are taken off and put back while the layout
 * stays visible.
 */
#include "ui/menu/main/MainMenuBehaviour.h"

#include <algorithm>
#include <utility>

#include "core/enums/ScreenType.h"
#include "core/level/GameModeExtension.h"
#include "core/level/ILevelEnvironment.h"
#include "core/level/LevelContext.h"
#include "core/player/PlayerData.h"
#include "core/services/GameServices.h"
#include "core/settings/CameraOffsetSettings.h"
#include "core/statistics/IPlayerStatisticService.h"
#include "core/vibration/IngameVibrationType.h"
#include "core/vibration/VibrationManager.h"
#include "engine/base/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/Button.h"
#include "foundation/data/AdPlacementType.h"
#include "foundation/scheduling/Scheduler.h"
#include "gameflow/proposal/widgets/IUiProposal.h"
#include "gameflow/proposal/widgets/UiLiveOpsPropose.h"
#include "gameflow/proposal/widgets/UiLiveOpsProposeMonitor.h"
#include "gameflow/proposal/widgets/UiProposal.h"
#include "levels/LevelsManager.h"
#include "levels/finishers/FinisherSteps.h"
#include "levels/transition/FromLevelToLevel.h"
#include "pets/service/IPetsService.h"
#include "pets/tutorial/PetsTutorialController.h"
#include "presentation/screens/UiScreenManager.h"
#include "presentation/tutorial/TutorialManager.h"
#include "ui/menu/announcer/IProposeAnnouncerOwner.h"
#include "ui/menu/main/UiMainMenuScreen.h"

namespace Inkvale {

void MainMenuBehaviour::BaseData::Fields(FieldVisitor& visit) {
    visit("rootObject", rootObject);
    visit("uiProposals", uiProposals);
    visit("proposeIndicator", proposeIndicator);
    visit("uiWeaponSkinPropose", uiWeaponSkinPropose);
    visit("cameraOffsetSettings", cameraOffsetSettings);
    visit("playButton", playButton);
    visit("settingsButtons", settingsButtons);
}

// The monitor gets its own list, built here from the widgets in the data. A widget added to the
// data after construction would not reach it, so the screen places the registered entries first.
MainMenuBehaviour::MainMenuBehaviour(const BaseData& data, UiMainMenuScreen* screen)
    : mainMenuScreen(screen),
      baseData(data),
      uiLiveOpsProposeMonitor(Make<UiLiveOpsProposeMonitor>(
          std::vector<Ref<IUiProposal>>(data.uiProposals.begin(), data.uiProposals.end()))) {}

bool MainMenuBehaviour::IsAnyForceProposeActive() const {
    return uiLiveOpsProposeMonitor->IsAnyForceProposeActive();
}

void MainMenuBehaviour::SetAnyForceProposeActive(bool isActive) {
    uiLiveOpsProposeMonitor->SetAnyForceProposeActive(isActive);
}

// The screen disables every layout before it enables the current one, so this also runs again on a
// layout that was already showing, for instance after a change of skin.
void MainMenuBehaviour::Enable() {
    mainMenuScreen->OnShow.AddOnce(this, &MainMenuBehaviour::SetProposesAnnouncerParent);
    baseData.rootObject->SetActive(true);
    uiLiveOpsProposeMonitor->Initialize();
    UiLiveOpsPropose::OnShouldForceProposeLiveOpsEvent.Add(this, &MainMenuBehaviour::OnShouldForceProposeLiveOpsEvent);
    uiLiveOpsProposeMonitor->OnShouldForcePropose.Add(this, &MainMenuBehaviour::AttemptMakeAnyForcePropose);
    for (UiProposal* proposal : baseData.uiProposals) proposal->Initialize();
    // A tick later, when a sequence that had nothing to show has released the lock.
    Scheduler::Instance()->CallMethodWithDelay(this, &MainMenuBehaviour::AttemptMakeAnyForcePropose, 0.0f);
    isBehaviourInitialized = true;
}

// Undoes Enable except for the OnShow handler, which stays so that a refresh before the screen has
// shown does not lose the announcers. Deinitialize removes that one.
void MainMenuBehaviour::Disable() {
    // Drops an attempt that Enable has scheduled and the pending opening of the settings, since
    // both are scheduled with this object as their target.
    Scheduler::Instance()->UnscheduleAllMethodForTarget(this);
    UiLiveOpsPropose::OnShouldForceProposeLiveOpsEvent.RemoveAll(this);
    uiLiveOpsProposeMonitor->OnShouldForcePropose.RemoveAll(this);
    uiLiveOpsProposeMonitor->Deinitialize();
    // Disable also reaches a layout that was never enabled, or is called twice in a row. Reading
    // and clearing the flag in one step gives the widgets one Deinitialize for each Enable.
    if (std::exchange(isBehaviourInitialized, false)) {
        for (UiProposal* proposal : baseData.uiProposals) proposal->Deinitialize();
    }
    baseData.rootObject->SetActive(false);
}

void MainMenuBehaviour::Deinitialize() {
    mainMenuScreen->OnShow.Remove(this, &MainMenuBehaviour::SetProposesAnnouncerParent);
    Disable();
}

// Goes over the widgets twice, first for the owners that are announced first and then for the
// others, keeping the list's order within each pass. With owners A, B and C of which only B is
// announced first, the order is B, A, C.
void MainMenuBehaviour::SetProposesAnnouncerParent() {
    mainMenuScreen->OnShow.Remove(this, &MainMenuBehaviour::SetProposesAnnouncerParent);
    for (const bool isFirstTurn : {true, false}) {
        for (UiProposal* proposal : baseData.uiProposals) {
            auto* owner = dynamic_cast<IProposeAnnouncerOwner*>(proposal);
            if (owner != nullptr && owner->IsAnnouncedFirst() == isFirstTurn) owner->InitializeAnnouncer();
        }
    }
}

void MainMenuBehaviour::InitializeButtons() {
    for (Button* button : baseData.settingsButtons)
        button->OnClick.AddOnce(this, &MainMenuBehaviour::SettingsButton_OnClick);
    baseData.playButton->OnClick.AddOnce(this, &MainMenuBehaviour::PlayButton_OnClicked);
    for (UiProposal* proposal : baseData.uiProposals) proposal->InitializeButtons();
}

void MainMenuBehaviour::DeinitializeButtons() {
    for (Button* button : baseData.settingsButtons) button->OnClick.RemoveAll(this);
    baseData.playButton->OnClick.RemoveAll(this);
    for (UiProposal* proposal : baseData.uiProposals) proposal->DeinitializeButtons();
}

// If the loaded level belongs to another mode, this only swaps the scene behind the menu and
// returns, with no transition or vibration. Otherwise the buttons go off before the transition, so
// that a second press cannot start it again, and the level is swapped inside the transition's
// callback.
void MainMenuBehaviour::LoadLevel(GameMode mode) {
    if (GameServices::Instance()->LevelEnvironment()->Context()->mode != mode) {
        LevelsManager::Instance()->UnloadLevel();
        return LevelsManager::Instance()->LoadScene(mode, GameMode::MenuScene);
    }
    DeinitializeButtons();
    FromLevelToLevel::PlayTransition([mode] {
        Ui::UiScreenManager::Instance()->HideScreenImmediately(ScreenType::MainMenu);
        LevelsManager& levels = *LevelsManager::Instance();
        levels.UnloadLevel();
        levels.LoadLevel(mode, GameModeExtension::GetCurrentLevelIndex(mode), false);
        levels.PlayLevel();
    });
    VibrationManager::Play(IngameVibrationType::ModeEnterFromMainMenu);
}

// Picks at most one thing to show, in a fixed order: a pets lesson, then a widget's own proposal,
// then a widget's live-ops event. Within a kind the first widget in the list wins, but the kind
// counts before the position: if the second widget has an event and the fifth a proposal of its
// own, the fifth is shown.
void MainMenuBehaviour::AttemptMakeAnyForcePropose() {
    if (IsAnyForceProposeActive()) return;

    const TutorialType lesson =
        GameServices::Instance()->PetsService()->TutorialController()->NextAllowedTutorialTypeMenu();
    if (lesson != TutorialType::None) return TutorialManager::StartTurorial(lesson, ScreenType::PetsPreviewScreen);

    const std::vector<Ref<UiProposal>>& proposals = baseData.uiProposals;
    const auto own = std::ranges::find_if(proposals, &UiProposal::CanForcePropose);
    const auto ofEvent = std::ranges::find_if(proposals, &UiProposal::CanForceProposeLiveOpsEvent);
    if (own == proposals.end() && ofEvent == proposals.end()) return;

    // The lock is taken before the widget starts, so an attempt that is raised while it starts
    // ends at the check above.
    SetAnyForceProposeActive(true);
    own != proposals.end() ? (*own)->ForceProposeWithMenuShow() : (*ofEvent)->ForceProposeEventWithMenuShow();
}

void MainMenuBehaviour::OnShouldForceProposeLiveOpsEvent(UiLiveOpsPropose* uiLiveOpsProposal) {
    if (IsAnyForceProposeActive()) return;
    uiLiveOpsProposal->ForceProposeEventWithMenuShow();
    SetAnyForceProposeActive(true);
}

void MainMenuBehaviour::PlayButton_OnClicked() {
    LoadLevel(GameServices::Instance()->PlayerStatisticService()->PlayerData()->LastPlayedMode());
}

// The buttons stay off while the advertisement step runs, and its callback puts them back.
void MainMenuBehaviour::SettingsButton_OnClick() {
    DeinitializeButtons();
    FinisherSteps::ShowInterstitial(AdPlacementType::SettingsOpen,
                                    Callback<>::Weak(this, &MainMenuBehaviour::Advertising_OnSettingsAdEnded));
}

void MainMenuBehaviour::Advertising_OnSettingsAdEnded() {
    InitializeButtons();
    // The settings open through the scheduler and not inside the advertisement's callback.
    // Disabling the layout before then cancels the opening.
    Scheduler::Instance()->CallMethodWithDelay(
        this, [] { Ui::UiScreenManager::Instance()->ForceShowScreen(ScreenType::Settings); }, 0.0f);
}

}  // namespace Inkvale
