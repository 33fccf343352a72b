/*
 * Keeps a proposal's widget in step with its controller and plays the forced press. Two looped
 * timers and the controller's start and finish events trigger the refreshes. `StartProposeRoutine`
 * launches a coroutine that locks input, shows the fade, lifts the button, plays the tap and
 * raises the button's own click, so a scripted press and a player's tap both end in
 * `OpenButton_OnClick`. The routine can be cut off at its waits, so `Deinitialize` has to release
 * what it holds.
 */
#include "gameflow/proposal/widgets/UiProposal.h"

#include "core/animation/ValueAnimation.h"
#include "core/input/EventSystemController.h"
#include "core/lifecycle/BehaviourLifecycle.h"
#include "core/utils/CommonUtility.h"
#include "engine/animation/tween/Tweens.h"
#include "engine/base/Fields.h"
#include "engine/text/UiText.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "foundation/diagnostics/CustomDebug.h"
#include "foundation/scheduling/Scheduler.h"
#include "gameflow/proposal/widgets/ForcedProposalFade.h"
#include "presentation/effects/EffectManager.h"
#include "presentation/sound/SoundManager.h"

namespace Inkvale {

void UiProposal::Fields(FieldVisitor& visit) {
    Behaviour::Fields(visit);
    visit("rootRectTransform", rootRectTransform);
    visit("scalableSwipeRect", scalableSwipeRect);
    visit("openButton", openButton);
    visit("timerText", timerText);
    visit("fadeImage", fadeImage);
    visit("alertImage", alertImage);
    visit("openFxKey", openFxKey);
    visit("openSfxKey", openSfxKey);
    visit("openFxRoot", openFxRoot);
}

void UiProposal::Initialize() {
    alertRefreshTimer.Start();
    RefreshAlert();
    timeLeftRefreshTimer.Start();
    RefreshTimeLeft();
    Key()->OnStarted.Add(this, &UiProposal::AttemptForcePropose);
    Key()->OnFinished.Add(this, &UiProposal::IProposalController_OnFinished);
    // Comes after the subscriptions, so that a start made here reaches `AttemptForcePropose`, and
    // before the refreshes, so that they show its outcome.
    Key()->AttemptStartProposal();
    RefreshSceneObjects();
    RefreshVisual();
    if (ShouldShowProposalRoot()) OnShouldAddProposal.Raise(this);
}

void UiProposal::Deinitialize() {
    Tweens::Kill(this);
    Scheduler::Instance()->UnscheduleAllMethodForTarget(this);
    DestroyTutorialCanvas();
    if (Key() != nullptr) {
        Key()->OnStarted.Remove(this, &UiProposal::AttemptForcePropose);
        Key()->OnFinished.Remove(this, &UiProposal::IProposalController_OnFinished);
    } else {
        CustomDebug::LogFormat("Attempt to deinitialize {0} without initialization", Name());
    }
    // A timer may be idle here, as when the widget was never initialised, so only active ones are
    // stopped.
    for (LoopedInvokeTimer* timer : {&alertRefreshTimer, &timeLeftRefreshTimer}) {
        if (timer->IsTimerActive()) timer->Stop();
    }
    // The menu deinitialises its widgets at every refresh without destroying them, so nothing else would unlock input.
    if (BehaviourLifecycle::StopPlayingRoutine(forceProposeRoutine)) {
        SetFadeEnabled(false);
        EndProposeRoutine();
    }
}

void UiProposal::InitializeButtons() {
    openButton->OnClick.Add(this, &UiProposal::OpenButton_OnClick);
}

void UiProposal::DeinitializeButtons() {
    openButton->OnClick.Remove(this, &UiProposal::OpenButton_OnClick);
}

void UiProposal::SetButtonsEnabled(bool isEnabled) {
    openButton->SetInteractable(isEnabled);
}

bool UiProposal::AllowWorkWithProposal() const {
    // The level requirement counts only until the proposal runs: an active one stays available
    // with too few levels finished, but never without its mechanic.
    return Key()->IsMechanicAvailable() && (Key()->IsActive() || Key()->IsEnoughLevelsFinished());
}

void UiProposal::ForceProposeWithMenuShow() {
    if (!CanForcePropose()) return;
    StartProposeRoutine(nullptr, {this, [this] {
                                      // Runs right before the click. A subclass that answers false
                                      // keeps its button lifted while the click is handled.
                                      if (ShouldDestroyTutorialCanvasAfterClick()) DestroyTutorialCanvas();
                                  }});
}

void UiProposal::RefreshAlert() {
    CommonUtility::SetObjectActive(alertImage, Key()->ShouldShowAlert());
}

void UiProposal::RefreshTimeLeft() {
    // A widget that is not available keeps its last text, and subclasses get no
    // `OnRefreshTimeLeft`.
    if (!AllowWorkWithProposal()) return;
    if (timerText) timerText->SetText(Key()->TimeUi());
    OnRefreshTimeLeft();
}

void UiProposal::RefreshVisual() {
    if (AllowWorkWithProposal()) OnShouldRefreshVisual();
}

void UiProposal::RefreshSceneObjects() {
    RefreshRootSceneObject();
    RefreshAlert();
}

void UiProposal::RefreshRootSceneObject() {
    rootRectTransform->sceneObject->SetActive(ShouldShowProposalRoot());
}

void UiProposal::OnClickNotEnoughLevelsFinished() {
    CustomDebug::LogFormat("Proposal {0} should not be available. Not enough levels finished.", Name());
}

void UiProposal::StartProposeRoutine(Callback<> onBeginInteractible, Callback<> onPreButtonClicked) {
    BehaviourLifecycle::StopPlayingRoutine(forceProposeRoutine);
    forceProposeRoutine =
        BehaviourLifecycle::PlayRoutine(ProposeRoutine(std::move(onBeginInteractible), std::move(onPreButtonClicked)));
    // Marked at launch and not at the end, so a routine that is cut short still counts as
    // proposed.
    ForceProposal().MarkForceProposed();
}

void UiProposal::SetFadeEnabled(bool isEnabled) {
    fadeImage->sceneObject->SetActive(isEnabled);
}

void UiProposal::DestroyTutorialCanvas() {
    // Emptying the member in the same step keeps a later call from destroying the same canvas
    // again; the click, a subclass and `Deinitialize` can all lead here.
    Destroy(std::exchange(tutorialCanvas, nullptr).Get());
}

Routine UiProposal::ProposeRoutine(Callback<> onBeginInteractible, Callback<> onPreButtonClicked) {
    const PressButtonUtility::Data timing = PressButtonData();
    // The lock is taken in this widget's name, and `EndProposeRoutine` releases it under the same
    // name. Every way out of the routine has to pass there, or input stays off.
    EventSystemController::SetSystemEnabled(false, this);
    SetFadeEnabled(true);
    // The fade starts fully transparent; the animation found below, if there is one, is what
    // changes its alpha.
    fadeImage->SetAlpha(0.0f);
    OnTutorialProposeStarted.Raise(Key());
    co_await Wait::EndOfFrame();

    LiftOpenButton();
    OnPreForcePropose();
    OnShouldSwipeToProposal.Raise(this);
    if (const FactorAnimation* fade = ForcedProposalFade::Find()) fade->Play({fadeImage.Get(), &Image::SetAlpha}, this);
    co_await Wait::Seconds(timing.beginInteractibleDelay);

    onBeginInteractible();
    co_await PressButtonUtility::TapRoutine(openButton, timing, {this, &UiProposal::PlayOpenFeedback});

    OnPostForcePropose();
    // `OpenButton_OnClick` opens only an active proposal and merely logs otherwise by default, so
    // a start is requested before the click.
    if (!Key()->IsActive()) OnShouldForceStart.Raise(Key());
    onPreButtonClicked();
    // Raised before `EndProposeRoutine`, while the handle still counts as running: that is how
    // `OpenButton_OnClick` tells this press from a player's.
    openButton->OnClick.Raise();
    EndProposeRoutine();
}

void UiProposal::PlayOpenFeedback() {
    EffectManager::Instance()->PlaySystemOnce(openFxKey, {}, {}, openFxRoot, TransformMode::Local,
                                              MonitorEffectType::LevelUnload);
    SoundManager::Instance()->PlayOneShot(openSfxKey);
}

void UiProposal::LiftOpenButton() {
    // A canvas already on the button is reused, and `DestroyTutorialCanvas` later removes it just
    // like an added one.
    tutorialCanvas = openButton->GetComponent<Canvas>();
    if (!tutorialCanvas) tutorialCanvas = openButton->sceneObject->AddComponent<Canvas>();
    tutorialCanvas->overrideSorting = true;
    tutorialCanvas->sortingLayer = SortingLayer::Named("UI");
    tutorialCanvas->sortingOrder = ProposeSortingOrder;
}

void UiProposal::EndProposeRoutine() {
    // The routine's own click may have led to `Deinitialize`, which ends it first.
    if (!std::exchange(forceProposeRoutine, {})) return;
    EventSystemController::SetSystemEnabled(true, this);
    OnTutorialProposeFinished.Raise(Key());
}

void UiProposal::AttemptForcePropose() {
    // The refreshes come first, so that the root is shown and its time is current when the menu
    // hears the request.
    RefreshSceneObjects();
    RefreshTimeLeft();
    RefreshVisual();
    OnShouldForcePropose.Raise();
}

void UiProposal::OpenButton_OnClick() {
    if (Key()->IsActive()) {
        OnClickOpenButton(forceProposeRoutine.IsRunning());
        ForceProposal().MarkForceProposed();
        // Only widgets that keep the canvas ask for this, after a player's tap as well as after
        // the scripted one.
        if (!ShouldDestroyTutorialCanvasAfterClick()) ShouldDeinitializeButtons();
    } else if (Key()->IsEnoughLevelsFinished()) {
        CustomDebug::LogFormat("No options for {0} in {1}", Name(), "OpenButton_OnClick");
    } else {
        OnClickNotEnoughLevelsFinished();
    }
}

}  // namespace Inkvale
