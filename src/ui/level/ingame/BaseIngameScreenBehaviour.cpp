/*
 * Drives the in-level screen from opening to closing. `Initialize` fills the widgets, collects the
 * banners and starts listening to the level; the buttons are bound separately, so they can be
 * switched off while an ad runs. A level that reaches `Initialized` under the open screen
 * refreshes the widgets through `Restore`. Skip and reload both end in the levels manager, after a
 * check that the current state permits them.
 */
#include "ui/level/ingame/BaseIngameScreenBehaviour.h"

#include "core/level/GameModeExtension.h"
#include "core/level/ILevelEnvironment.h"
#include "core/services/GameServices.h"
#include "core/settings/IngameData.h"
#include "core/startup/GameManager.h"
#include "core/statistics/ICommonStatisticsService.h"
#include "engine/animation/animator/Animator.h"
#include "engine/animation/tween/Tweens.h"
#include "engine/base/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/Localize.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/controls/Button.h"
#include "foundation/data/AdPlacementType.h"
#include "foundation/diagnostics/CustomDebug.h"
#include "levels/Level.h"
#include "levels/LevelsManager.h"
#include "levels/finishers/FinisherSteps.h"
#include "levels/settings/SkipAnimationSettings.h"
#include "presentation/input/TouchManager.h"
#include "presentation/screens/UiScreenManager.h"
#include "presentation/video/RewardedVideoButton.h"
#include "ui/level/VideoOffer.h"
#include "ui/level/ingame/IngameScreen.h"
#include "ui/level/ingame/PathProgressBar.h"
#include "ui/level/ingame/StagesUiHandler.h"

namespace Inkvale {

namespace {

// Fetched anew on each use, because the level may be replaced while this object lives on.
Level& CurrentLevel() {
    return *LevelsManager::Instance()->GetLevel();
}

}  // namespace

void BaseIngameScreenBehaviour::Data::Fields(FieldVisitor& visit) {
    visit("levelNumberText", levelNumberText);
    visit("pauseButton", pauseButton);
    visit("reloadButton", reloadButton);
    visit("stagesHandler", stagesHandler);
    visit("pathProgressBar", pathProgressBar);
    visit("skipLevelButton", skipLevelButton);
    visit("skipLevelAnimationButton", skipLevelAnimationButton);
    visit("outOfInkAnimatable", outOfInkAnimatable);
    visit("reloadButtonCanvas", reloadButtonCanvas);
    visit("reloadButtonHideAnimation", reloadButtonHideAnimation);
    visit("petsData", petsData);
}

BaseIngameScreenBehaviour::BaseIngameScreenBehaviour(IngameScreen* screen, const Data& data)
    : screen(screen),
      data(data),
      announcerHandler(Make<AnnouncerHandler>()),
      skipOffer(Make<VideoOffer>()),
      petBehaviour(Make<PetIngameScreenBehaviour>(data.petsData)) {}

void BaseIngameScreenBehaviour::Initialize() {
    const GameServices& services = *GameServices::Instance();
    const GameMode mode = services.LevelEnvironment()->Context()->mode;
    // Shows the level being played, not the count of finished ones: with 4 finished, the text gets
    // 5.
    data.levelNumberText->SetParameters(services.CommonStatisticService()->GetLevelsFinishedCount(mode) + 1);

    // The banners must be in the handler before it is initialised, as that step subscribes to and
    // hides only those it already holds.
    for (auto& announcer : AvailableAnnouncers()) announcerHandler->AddAnnouncer(std::move(announcer));
    announcerHandler->Initialize();
    data.pathProgressBar->Initialize();
    data.stagesHandler->Initialize();
    InitializeSkipButton();
    InitializePetPanel();
    // Invoking a pet hides the pause, reload and skip buttons; a later restore brings them back.
    petBehaviour->OnInvokePet.Add(this, [this] { SetButtonsActive(false); });
    data.reloadButtonCanvas->alpha = 1.0f;

    Level::OnLevelStateChanged.Add(this, &BaseIngameScreenBehaviour::Level_OnLevelStateChanged);
    isBoltreachLiveOps = GameModeExtension::IsBoltreachLiveOps(mode);
    isInitialized = true;
}

void BaseIngameScreenBehaviour::Deinitialize() {
    // Cleared first, so that a late ad callback or level event finds the screen closed and does
    // nothing to it.
    isInitialized = false;
    // The fade is tagged with the canvas, not with this object, so it has to be stopped by the
    // canvas.
    Tweens::Kill(data.reloadButtonCanvas.Get());
    announcerHandler->Deinitialize();
    data.pathProgressBar->Deinitialize();
    data.stagesHandler->Deinitialize();
    petBehaviour->OnInvokePet.RemoveAll(this);
    petBehaviour->Deinitialize();
    skipOffer->Close();
    Level::OnLevelStateChanged.RemoveAll(this);
}

void BaseIngameScreenBehaviour::InitializeButtons() {
    data.skipLevelButton->InitializeButtons();
    data.pauseButton->OnClick.AddOnce(this, &BaseIngameScreenBehaviour::PauseButton_OnClick);
    data.reloadButton->OnClick.AddOnce(this, &BaseIngameScreenBehaviour::ReloadButton_OnClick);
    petBehaviour->InitializeButtons();
}

void BaseIngameScreenBehaviour::DeinitializeButtons() {
    data.skipLevelButton->DeinitializeButtons();
    data.pauseButton->OnClick.RemoveAll(this);
    data.reloadButton->OnClick.RemoveAll(this);
    petBehaviour->DeinitializeButtons();
}

// Cycles the ink bar, the stage marks and the pet panel for the new level, while the banners and
// the skip offer stay as they were set up.
void BaseIngameScreenBehaviour::Restore() {
    data.pathProgressBar->Deinitialize();
    data.pathProgressBar->Initialize();
    data.stagesHandler->Deinitialize();
    data.stagesHandler->Initialize();
    RestorePetPanel();
}

void BaseIngameScreenBehaviour::InitializeSkipButton() {
    data.skipLevelButton->sceneObject->SetActive(IsSkipButtonAvailable());
    // Without an opened offer the button earns nothing, and closing the offer later is harmless.
    if (!IsSkipButtonAvailable()) return;
    const LevelType levelType = GameServices::Instance()->LevelEnvironment()->Context()->levelType;
    data.skipLevelButton->GetComponent<Animator>()->SetController(
        IngameData::Settings().skipAnimationSettings->FindButtonAnimationController(levelType));
    // Weak because this object owns the offer: a strong callback would make the two keep each
    // other alive.
    skipOffer->Open(data.skipLevelButton, "skip_lvl", Callback<>::Weak(this, &BaseIngameScreenBehaviour::SkipLevel));
}

void BaseIngameScreenBehaviour::InitializePetPanel() {
    petBehaviour->Initialize(IsCallPetButtonAvailable(), *GameServices::Instance()->LevelEnvironment()->Context());
}

void BaseIngameScreenBehaviour::RestorePetPanel() {
    petBehaviour->Deinitialize();
    InitializePetPanel();
    petBehaviour->InitializeButtons();
    // Runs only if a pet had hidden the buttons, so an ordinary reload leaves their visibility
    // alone.
    if (areButtonsHiddenForPet) SetButtonsActive(true);
}

void BaseIngameScreenBehaviour::SetButtonsActive(bool areActive) {
    areButtonsHiddenForPet = !areActive;
    data.pauseButton->sceneObject->SetActive(areActive);
    data.reloadButton->sceneObject->SetActive(areActive);
    // Showing the group must not reveal a skip button that this level does not offer.
    data.skipLevelButton->sceneObject->SetActive(areActive && IsSkipButtonAvailable());
}

void BaseIngameScreenBehaviour::RefreshReloadButton(LevelState state) {
    using enum LevelState;
    CanvasGroup* canvas = data.reloadButtonCanvas;
    // A level that is ready or playing gets the button back at full opacity at once. The final
    // states fade it out, but not once alpha is 0, so `EndPlaying` after a completed fade starts
    // nothing. Other states, such as `Paused`, leave it as it is.
    if (state == Initialized || state == Playing) {
        Tweens::Kill(canvas);
        canvas->alpha = 1.0f;
    } else if ((state == AllTargetsHitted || state == OutOfAmmo || state == EndPlaying) && canvas->alpha > 0.0f) {
        data.reloadButtonHideAnimation.Play({canvas, [canvas](float alpha) { canvas->alpha = alpha; }}, canvas);
    }
}

void BaseIngameScreenBehaviour::SkipLevel() {
    // A video takes time, so the state is checked when it has been watched, not when the button
    // was pressed.
    if (LevelStateExtension::CanSkipOnIngame(CurrentLevel().CurrentState()))
        LevelsManager::Instance()->CompleteLevel(LevelResult::IngameSkip);
}

void BaseIngameScreenBehaviour::OnLevelReloaded() {
    if (LevelStateExtension::CanReload(CurrentLevel().CurrentState()))
        LevelsManager::Instance()->CompleteLevel(LevelResult::Reload);
}

// Lifts the pause and the touch block in every case, but puts the level state back only if there
// is a context and its mode is not a scene mode.
void BaseIngameScreenBehaviour::Resume(LevelState stateBeforePause) {
    TouchManager::Instance()->SetEnabled(true);
    GameManager::Instance()->SetGamePaused(false, this);
    const Ref<LevelContext> context = GameServices::Instance()->LevelEnvironment()->Context();
    if (!context || GameModeExtension::IsSceneMode(context->mode)) return;
    CurrentLevel().ChangeState(stateBeforePause);
}

void BaseIngameScreenBehaviour::PauseButton_OnClick() {
    TouchManager::Instance()->SetEnabled(false);
    GameManager::Instance()->SetGamePaused(true, this);
    // Read before the change to `Paused`, or resuming would restore the pause itself. Paused from
    // `Playing`, the level goes back to `Playing` when the result screen's callback runs.
    const LevelState state = CurrentLevel().CurrentState();
    CurrentLevel().ChangeState(LevelState::Paused);
    Ui::UiScreenManager::Instance()->ForceShowScreen(ScreenType::Result, nullptr,
                                                     {this, [this, state] { Resume(state); }});
}

void BaseIngameScreenBehaviour::ReloadButton_OnClick() {
    // Keeps the buttons deaf until the ad has ended, so a second press cannot start another
    // reload.
    DeinitializeButtons();
    FinisherSteps::ShowInterstitial(AdPlacementType::InGameRestart,
                                    {this, &BaseIngameScreenBehaviour::ReloadAd_OnEnded});
}

void BaseIngameScreenBehaviour::ReloadAd_OnEnded() {
    // The ad can end after the screen was closed; binding the buttons then would revive a finished
    // screen.
    if (!screen || !isInitialized)
        return CustomDebug::Log("Interstitial was showed with delay. While delay level has been already finished");
    // Bound again before the reload is tried, so the buttons still work if the state forbids
    // reloading.
    InitializeButtons();
    OnLevelReloaded();
}

void BaseIngameScreenBehaviour::Level_OnLevelStateChanged(LevelState state) {
    // An earlier listener of this very change may have closed the screen.
    if (!isInitialized) return;
    if (state == LevelState::Initialized) Restore();
    if (isBoltreachLiveOps) RefreshReloadButton(state);
}

}  // namespace Inkvale
