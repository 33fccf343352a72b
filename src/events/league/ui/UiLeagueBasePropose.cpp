/*
 * Runs the league's widget on the menu, both at rest and through the show that follows a level
 * with skulls. StartSequenceElementExecution holds the menu's step open, InitializeAnnouncer
 * starts the show, the announcer's events lead on to the bar and the cup, and PlayRootBounce
 * applies the points and completes the step. Meanwhile the buttons are unbound and the time scale
 * is changed; ShowIntermediateRewardCallback undoes both, or Deinitialize if the widget goes
 * first. Outside the show, the timer refresh watches for a change of connection.
 */
#include "events/league/ui/UiLeagueBasePropose.h"

#include "core/animation/AnimationEventsListener.h"
#include "core/input/EventSystemController.h"
#include "core/rewards/CommonRewardSettings.h"
#include "core/services/GameServices.h"
#include "core/settings/IngameData.h"
#include "core/utils/FloatExtension.h"
#include "engine/animation/animator/Animator.h"
#include "engine/base/Fields.h"
#include "engine/base/Math.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/UiText.h"
#include "engine/ui/graphics/Image.h"
#include "events/EventLookups.h"
#include "events/happyhours/HappyHoursLeagueProposeController.h"
#include "events/happyhours/ui/HappyHoursOnWidget.h"
#include "events/league/LeagueIntermediateRewardController.h"
#include "events/league/LeagueLeaderBoard.h"
#include "events/league/LeagueProposeController.h"
#include "events/league/LeagueRewardController.h"
#include "events/league/LeagueVisualSettings.h"
#include "events/league/ui/UiLeagueIntermediateRewardProgressBar.h"
#include "foundation/scheduling/Scheduler.h"
#include "gameflow/proposal/IProposalService.h"
#include "presentation/effects/EffectManager.h"
#include "presentation/input/GameTimeScaleHelper.h"
#include "presentation/input/TouchManager.h"
#include "presentation/screens/UiScreenManager.h"
#include "ui/menu/announcer/UiProposeAnnouncer.h"
#include "ui/menu/main/ProposeSequence.h"

namespace Inkvale {

void UiLeagueBasePropose::Fields(FieldVisitor& visit) {
    UiLiveOpsPropose::Fields(visit);
    visit("currentLeagueImage", currentLeagueImage);
    visit("nextLeagueImage", nextLeagueImage);
    visit("leagueLevelText", leagueLevelText);
    visit("leagueLevelUpAnimator", leagueLevelUpAnimator);
    visit("proposeAnnouncerRoot", proposeAnnouncerRoot);
    visit("proposeAnnouncerTarget", proposeAnnouncerTarget);
    visit("proposeAnnouncer", proposeAnnouncer);
    visit("intermediateRewardProgressBar", intermediateRewardProgressBar);
    visit("fxFlareRoot", fxFlareRoot);
    visit("showIntermediateRewardScreenListener", showIntermediateRewardScreenListener);
    visit("rootEventsListener", rootEventsListener);
}

// Null when the game services are gone or the lookup finds no league. Many methods here
// dereference the result directly and so count on a league being present.
LeagueProposeController* UiLeagueBasePropose::Controller() const {
    GameServices* game = GameServices::Instance();
    return game ? EventLookups::League(*game->ProposalService()) : nullptr;
}

Inkvale::LiveOpsProposeController* UiLeagueBasePropose::LiveOpsProposeController() const {
    return Controller();
}

Inkvale::LiveOpsEventController* UiLeagueBasePropose::LiveOpsEventController() const {
    return EventLookups::LeagueHappyHours(*GameServices::Instance()->ProposalService());
}

std::shared_ptr<IWidgetInnerEvent> UiLeagueBasePropose::MakeInnerEvent() const {
    return HappyHoursOnWidget::For(LiveOpsEventController());
}

bool UiLeagueBasePropose::ShouldPlaySkullsReceivedFx() const {
    const LeagueProposeController* league = Controller();
    // The skull count stays above zero until PlayRootBounce resets it, so the answer turns false
    // once the show has applied its points. Skulls collected are not shown while offline or
    // outside an active league.
    return league && league->SkullsCountCollectOnLastLevel() > 0 && league->IsInternetAvailable() && league->IsActive();
}

void UiLeagueBasePropose::Initialize() {
    LeagueProposeController* league = Controller();
    // Kept as the last known state, against which OnRefreshTimeLeft detects a change.
    isInternetAvailable = league->IsInternetAvailable();
    if (proposeAnnouncer) {
        proposeAnnouncer->OnShouldShowProgressBar.Add(this, &UiLeagueBasePropose::Announcer_OnShouldShowProgressBar);
        proposeAnnouncer->OnAnimationFinished.Add(this, &UiLeagueBasePropose::Announcer_OnAnimationFinished);
    }
    league->LeaderBoard()->OnChangePlayerPosition.Add(this, &UiLeagueBasePropose::LeaderBoard_OnChangePlayerPosition);
    // The handler is added before this update, so a change of position raised by it is not missed.
    league->LeaderBoard()->UpdateLeaderList();
    if (intermediateRewardProgressBar) intermediateRewardProgressBar->Initialize();
    // Zero points and no callback: the bar is only drawn at its present state and no show is
    // carried on.
    RefreshIntermediateReward(0.0f, nullptr);
    // With a show ahead, the number starts at the old place and PlayRootBounce replaces it. With a
    // previous position of 7 and a current one of 4, the text reads 8 first and 5 after the cup's
    // bounce.
    ShowPlace(ShouldPlaySkullsReceivedFx() ? league->PreviousPlayerPosition()
                                           : league->LeaderBoard()->CurrentPlayerPosition());
    UiLiveOpsPropose::Initialize();
}

void UiLeagueBasePropose::Deinitialize() {
    if (proposeAnnouncer) {
        proposeAnnouncer->OnShouldShowProgressBar.RemoveAll(this);
        proposeAnnouncer->OnAnimationFinished.RemoveAll(this);
    }
    // The league is tested here, unlike in Initialize, since it may already be gone when the
    // widget is torn down.
    if (LeagueProposeController* league = Controller()) league->LeaderBoard()->OnChangePlayerPosition.RemoveAll(this);
    // Cancels a PressClickedDuringShow that is still waiting out its delay.
    Scheduler::Instance()->UnscheduleAllMethodForTarget(this);
    TouchManager::OnBeganTouchAnywhere.Remove(this, &UiLeagueBasePropose::TouchManager_OnBeganTouchAnywhere);
    if (timeScaleHelper) {
        timeScaleHelper->Deinitialize();
        timeScaleHelper.reset();
    }
    // A widget torn down in the middle of the show still has its buttons unbound. They are bound
    // again first, so the base Deinitialize finds them as it would without a show.
    if (isButtonsUnbound) ShouldInitializeButtons();
    isButtonsUnbound = false;
    if (intermediateRewardProgressBar) intermediateRewardProgressBar->Deinitialize();
    // Drops the clip callbacks that an interrupted show may have left behind.
    if (showIntermediateRewardScreenListener) showIntermediateRewardScreenListener->Clear();
    if (rootEventsListener) rootEventsListener->Clear();
    UiLiveOpsPropose::Deinitialize();
}

void UiLeagueBasePropose::SetPlayerPosition(int position) {
    // Zero, which ShowPlace passes for a player off the board, clears the text.
    if (leagueLevelText) leagueLevelText->SetText(position > 0 ? std::to_string(position) : std::string());
}

void UiLeagueBasePropose::ShowPlace(int place) {
    // Off the board the place is the largest integer, which one more would overflow: no number then.
    SetPlayerPosition(place >= 0 && place != LeagueLeaderBoard::NoPosition ? place + 1 : 0);
}

void UiLeagueBasePropose::LeaderBoard_OnChangePlayerPosition(int, int newPosition) {
    ShowPlace(newPosition);
}

void UiLeagueBasePropose::StartSequenceElementExecution(ProposeSequence* sequence) {
    // Without skulls to show, the base runs the step. Otherwise the step stays open until
    // CompletePendingStep raises OnCompleteSequenceElement.
    if (!ShouldPlaySkullsReceivedFx()) return UiLiveOpsPropose::StartSequenceElementExecution(sequence);
    isStepPending = true;
    if (sequence) sequence->OnComplete.AddOnce(this, &UiLeagueBasePropose::Sequence_OnComplete);
}

void UiLeagueBasePropose::Sequence_OnComplete() {
    LeagueProposeController* league = Controller();
    // While the league still has something to propose, the remembered touch is not replayed and
    // nothing is force proposed from here.
    if (league && league->NeedAnyPropose()) return;
    // What the player touched while the skulls flew is pressed for them, unless a league screen came instead.
    if (!wasIntermediateScreenShowed)
        Scheduler::Instance()->CallMethodWithDelay(this, &UiLeagueBasePropose::PressClickedDuringShow, 0.3f);
    // Goes ahead at once, while the replayed touch waits for its 0.3 delay.
    AttemptForcePropose();
}

void UiLeagueBasePropose::TouchManager_OnBeganTouchAnywhere() {
    TouchManager::OnBeganTouchAnywhere.Remove(this, &UiLeagueBasePropose::TouchManager_OnBeganTouchAnywhere);
    // Remembers what was selected as the touch began. It may be null, in which case
    // PressClickedDuringShow presses nothing.
    announcerPlayingClickedGO = EventSystemController::CurrentSelectedSceneObject();
}

void UiLeagueBasePropose::PressClickedDuringShow() {
    // The field is emptied before the touch is simulated, so one remembered object is pressed at
    // most once.
    if (SceneObject* clicked = std::exchange(announcerPlayingClickedGO, nullptr))
        EventSystemController::SimulateTouch(clicked);
}

void UiLeagueBasePropose::CompletePendingStep() {
    // The flag is cleared as it is read, so the event is raised once per held step and further
    // calls do nothing. A step that the base ran never set the flag and is not completed from
    // here.
    if (!std::exchange(isStepPending, false)) return;
    OnCompleteSequenceElement.Raise();
}

void UiLeagueBasePropose::InitializeAnnouncer() {
    if (proposeAnnouncerRoot) proposeAnnouncerRoot->SetParent(transform);
    if (!ShouldPlaySkullsReceivedFx()) {
        // The league may have ended since the step began: it must not wait for a show that never comes.
        return CompletePendingStep();
    }
    wasIntermediateScreenShowed = false;
    ShouldDeinitializeButtons();
    // Records that the buttons are owed back. Whichever of ShowIntermediateRewardCallback and
    // Deinitialize comes first clears the flag and binds them, and the other leaves them alone.
    isButtonsUnbound = true;
    const LeagueProposeController& league = *Controller();
    timeScaleHelper = Make<GameTimeScaleHelper>(league.VisualSettings()->timeScaleForProposalAnnouncer);
    timeScaleHelper->Initialize();
    PlayCollectSkullFx(league.SkullsCountCollectOnLastLevel());
    // Forgets a touch from an earlier show, so that it is not replayed after this one.
    announcerPlayingClickedGO = nullptr;
    TouchManager::OnBeganTouchAnywhere.AddOnce(this, &UiLeagueBasePropose::TouchManager_OnBeganTouchAnywhere);
}

void UiLeagueBasePropose::PlayCollectSkullFx(float receivedSkullsCount) {
    // Keeps the number on the old place during the show, whatever happens on the board.
    // PlayRootBounce subscribes again once it has shown the new place.
    Controller()->LeaderBoard()->OnChangePlayerPosition.RemoveAll(this);
    // With no announcer to raise its two events, their work is done here directly, the bar first
    // and then the cup.
    if (!proposeAnnouncer) {
        Announcer_OnShouldShowProgressBar();
        return PlayLevelUpFx();
    }
    proposeAnnouncer->SetupFxKey("FxGUIMenuSkullsFly");
    proposeAnnouncer->Show(proposeAnnouncerRoot, proposeAnnouncerTarget,
                           "+" + FloatExtension::ToShortFormat(receivedSkullsCount));
}

void UiLeagueBasePropose::Announcer_OnShouldShowProgressBar() {
    // Counts on the points not being applied yet: ApplyLeaguePoints is called later, in
    // PlayRootBounce.
    const float received = Controller()->IntermediateRewardController()->ReceivedLeaguePoints();
    // Held weakly, so it does nothing once the widget is gone. The same callback serves the bar's
    // clip and the fallback; RefreshIntermediateReward removes the clip's listener before it calls
    // the fallback, so only one of them fires.
    const Callback<> shown = Callback<>::Weak(this, &UiLeagueBasePropose::ShowIntermediateRewardCallback);
    if (showIntermediateRewardScreenListener)
        showIntermediateRewardScreenListener->AddListener(std::string(ShowIntermediateRewardScreen), shown);
    RefreshIntermediateReward(received, shown);
}

void UiLeagueBasePropose::RefreshIntermediateReward(float pointsCollected, Callback<> fallbackCallback) {
    const LeagueProposeController& league = *Controller();
    // The chests that the new points reach are granted already; the bar shows the way to them.
    const ILeagueIntermediateRewardController::ShownStage ladder = league.IntermediateRewardController()->Shown();
    if (intermediateRewardProgressBar) {
        // Set before the early return below, so that an inactive ladder also hides the bar.
        intermediateRewardProgressBar->SetObjectActive(ladder.isActive);
        intermediateRewardProgressBar->SetupReceivedRewards(ladder.earnedRewards);
    }
    // No clip will play without an active ladder and a bar, so the callback is called directly;
    // otherwise the buttons would stay unbound.
    if (!ladder.isActive || !intermediateRewardProgressBar) {
        if (showIntermediateRewardScreenListener)
            showIntermediateRewardScreenListener->RemoveListener(std::string(ShowIntermediateRewardScreen));
        if (fallbackCallback) fallbackCallback();
        return;
    }
    const ILeagueIntermediateRewardController& controller = *league.IntermediateRewardController();
    intermediateRewardProgressBar->SetBounds(static_cast<float>(controller.IntermediateRewardPointsBottomBound()),
                                             static_cast<float>(controller.PointsTopBound(ladder.stage)));
    std::vector<Ref<Sprite>> sprites;
    // A stage that has no chests gives an empty list, and the bar then gets no icons.
    for (ChestType chest : controller.Chests(ladder.stage).value_or(std::vector<ChestType>{}))
        sprites.push_back(league.VisualSettings()->FindIntermediateMenuChestIcon(chest));
    intermediateRewardProgressBar->SetChestsVisual(sprites);
    // The bar moves from the points before the level to those after it. With 30 points on the
    // ladder and 20 collected it goes from 30 to 50; with none collected it goes from 30 to 30,
    // and the test below calls the callback at once.
    intermediateRewardProgressBar->UpdateProgress(ladder.points, ladder.points + pointsCollected);
    // The bar's "Show" clip hands the menu its buttons back. A bar that does not move plays no clip, and one without
    // a listener could never tell: the show goes on at once then.
    if (fallbackCallback && (!showIntermediateRewardScreenListener || Approximately(pointsCollected, 0.0f))) {
        if (showIntermediateRewardScreenListener)
            showIntermediateRewardScreenListener->RemoveListener(std::string(ShowIntermediateRewardScreen));
        fallbackCallback();
    }
}

void UiLeagueBasePropose::ShowIntermediateRewardCallback() {
    // From here on the buttons answer by themselves, so touches need no remembering.
    TouchManager::OnBeganTouchAnywhere.Remove(this, &UiLeagueBasePropose::TouchManager_OnBeganTouchAnywhere);
    if (timeScaleHelper) {
        timeScaleHelper->Deinitialize();
        timeScaleHelper.reset();
    }
    // The flag guards against binding the buttons twice when this runs again or when Deinitialize
    // follows.
    if (std::exchange(isButtonsUnbound, false)) ShouldInitializeButtons();
    InvokeShouldSetLockedProposals(false);
}

void UiLeagueBasePropose::PlayLevelUpFx() {
    // The cup's "Bounce" clip flares it and then lets the new points count; without the clip both come at once.
    if (!leagueLevelUpAnimator || !rootEventsListener) {
        PlayFlare();
        return PlayRootBounce();
    }
    rootEventsListener->AddListener(std::string(Flare), Callback<>::Weak(this, &UiLeagueBasePropose::PlayFlare));
    rootEventsListener->AddListener(std::string(PlayRootBounceId),
                                    Callback<>::Weak(this, &UiLeagueBasePropose::PlayRootBounce));
    // Triggered last, when both listeners are in place, so neither moment of the clip can pass
    // unheard.
    leagueLevelUpAnimator->SetTrigger("Bounce");
}

void UiLeagueBasePropose::PlayFlare() {
    if (fxFlareRoot)
        EffectManager::Instance()->PlaySystemOnce("FxGUIMenuCupShine", {}, {}, fxFlareRoot, TransformMode::Local,
                                                  MonitorEffectType::LevelUnload);
}

void UiLeagueBasePropose::PlayRootBounce() {
    LeagueProposeController& league = *Controller();
    // Updated first, so that the place shown further down is the new one. The position handler is
    // still unsubscribed here and does not react.
    league.LeaderBoard()->UpdateLeaderList();
    league.IntermediateRewardController()->ApplyLeaguePoints();
    league.ResetSkullsCountCollectOnLastLevel();
    // Read after the points are applied, since those may bring a reward, and before the step is
    // completed, since Sequence_OnComplete uses the flag to decide whether to replay the touch.
    wasIntermediateScreenShowed =
        league.RewardClaimController()->CanClaimReward() || league.RewardClaimController()->HasUnseenRewards();
    CompletePendingStep();
    if (proposeAnnouncerTarget)
        if (auto effect = EffectManager::Instance()->PlaySystemOnce(
                "FxGUIMapElementUnlock", proposeAnnouncerTarget->Position(), {}, transform)) {
            effect->transform->SetLocalScale(5.0f);
        }
    ShowPlace(league.LeaderBoard()->CurrentPlayerPosition());
    // Only now do later changes of position reach the text again.
    league.LeaderBoard()->OnChangePlayerPosition.AddOnce(this,
                                                         &UiLeagueBasePropose::LeaderBoard_OnChangePlayerPosition);
}

bool UiLeagueBasePropose::ShouldDestroyTutorialCanvasAfterClick() const {
    // Uses the connection state last seen by the widget, not a new query.
    return Controller()->LeaderBoard()->ShouldShowPreviewScreen() || !isInternetAvailable;
}

bool UiLeagueBasePropose::ShouldDestroyTutorialCanvasAfterEvent() const {
    const LeagueProposeController& league = *Controller();
    // With the league reachable and active, the canvas goes only if the widget is hidden in the
    // hierarchy; in every other case it goes.
    if (league.IsInternetAvailable() && league.IsActive()) return !sceneObject->IsActiveInHierarchy();
    return true;
}

bool UiLeagueBasePropose::CanForceProposeLiveOpsEvent() const {
    return UiLiveOpsPropose::CanForceProposeLiveOpsEvent() && Controller()->IsInternetAvailable();
}

PressButtonUtility::Data UiLeagueBasePropose::PressButtonData() const {
    return IngameData::Settings().commonRewardSettings->liveOpsesButtonPressData;
}

// Tries three outcomes in order. Offline, it shows the no-internet screen. If the preview is due,
// it shows that and clears the mark, so the next click goes on to the league. Otherwise it lets
// the league propose. The buttons are unbound in the last case only, so after the other two the
// widget can be clicked again.
void UiLeagueBasePropose::OnClickOpenButton(bool) {
    LeagueProposeController& league = *Controller();
    Ui::UiScreenManager& screens = *Ui::UiScreenManager::Instance();
    if (!league.IsInternetAvailable()) {
        screens.ShowScreen(ScreenType::NoInternet, nullptr, nullptr, nullptr, nullptr, true);
        return;
    }
    if (league.LeaderBoard()->ShouldShowPreviewScreen()) {
        screens.ShowScreen(ScreenType::LeaguePreview, nullptr, nullptr, nullptr, nullptr, true);
        SetFadeEnabled(false);
        league.LeaderBoard()->SetShouldShowPreviewScreen(false);
        return;
    }
    DeinitializeButtons();
    league.Propose();
}

void UiLeagueBasePropose::OnPreForcePropose() {
    if (!leagueLevelText) return;
    leagueLevelText->sceneObject->SetActive(false);
    leagueLevelText->sceneObject->SetActive(true);
}

void UiLeagueBasePropose::OnShouldRefreshVisual() {
    const LeagueProposeController& league = *Controller();
    const LeagueVisualSettings& visuals = *league.VisualSettings();
    const bool isReachable = league.IsInternetAvailable();
    // Before the first league has started, the board's own type is not consulted and the Bronze
    // icon is used.
    const LeagueType type = league.WasFirstLiveOpsStarted() ? league.LeaderBoard()->LeagueType() : LeagueType::Bronze;
    const Ref<Sprite> sprite =
        isReachable ? visuals.FindEnabledLeagueIconSprite(type) : visuals.FindOfflineLeagueIconSprite();
    if (currentLeagueImage) currentLeagueImage->sprite = sprite;
    if (nextLeagueImage) nextLeagueImage->sprite = sprite;
    if (leagueLevelText) leagueLevelText->sceneObject->SetActive(isReachable);
}

void UiLeagueBasePropose::OnRefreshTimeLeft() {
    UiLiveOpsPropose::OnRefreshTimeLeft();
    const bool isReachable = Controller()->IsInternetAvailable();
    // Checked on each timer refresh, but the visual is redrawn and a force propose invited only
    // when the connection has changed. The new state is stored first, so one change is handled
    // once.
    if (isReachable == isInternetAvailable) return;
    isInternetAvailable = isReachable;
    RefreshVisual();
    InvokeForceProposeLiveOpsEvent();
}

bool UiLeagueSmallPropose::ShouldShowProposalRoot() const {
    // The base condition is asked first; the league is looked up only if it holds.
    return UiLeagueBasePropose::ShouldShowProposalRoot() && Controller()->IsActive();
}

}  // namespace Inkvale
