/*
 * Runs a view through show and hide by setting animator triggers and waiting for the animator to
 * report back. `Initialize` must come first, since it fetches the animator. UI input is switched
 * off under this view's name when an animation starts, and back on in `ShowState_OnShowEnd`,
 * `FinishHide` or `OnDestroy`. Stored callbacks are taken out as they run, while the public events
 * stay subscribed.
 */
#include "presentation/views/AnimatorView.h"

#include "core/input/EventSystemController.h"
#include "engine/base/Fields.h"
#include "engine/scene/SceneObject.h"
#include "presentation/views/HideState.h"
#include "presentation/views/ShowState.h"
#include "presentation/views/ViewAnimatorCheck.h"
#include "presentation/widgets/IphoneXOffset.h"

namespace Inkvale {

void AnimatorView::Fields(FieldVisitor& visit) {
    UiBehaviour::Fields(visit);
    visit("monobrowOffsets", monobrowOffsets);
}

void AnimatorView::CheckContent() {
    UiBehaviour::CheckContent();
    CheckViewAnimator(GetComponent<Animator>());
}

void AnimatorView::ClipMethods(ClipCall& call) {
    // The clip event finds the method by this name, the same constant that `CheckViewAnimator`
    // looks for in the show clips.
    call.Offer(showEndMethod, this, &AnimatorView::ShowState_OnShowEnd);
}

void AnimatorView::Initialize(ViewCallbacks newCallbacks) {
    sceneObject->SetActive(false);
    mainAnimator = GetComponent<Animator>();
    mainAnimator->SetEnabled(false);
    callbacks = std::move(newCallbacks);
    InitPosition();
}

void AnimatorView::Show() {
    sceneObject->SetActive(true);
    // The states are fetched anew for each show; `AddOnce` keeps a repeated show from doubling the
    // handlers.
    SubscribeEvents();
    OnShowBegin.Raise(this);
    mainAnimator->SetEnabled(true);
    // Takes the hidden pose now; a view that is shown late in a frame would otherwise flash up whole.
    mainAnimator->Update(0.0f);
    EventSystemController::SetSystemEnabled(false, this);
    mainAnimator->SetTrigger(ShowKey());
}

void AnimatorView::Hide() {
    isShown = false;
    OnHideBegin.Raise(this);
    // No animation would ever end this hide, and UI input would stay off.
    if (!sceneObject->IsActiveInHierarchy()) return HideAtOnce();
    EventSystemController::SetSystemEnabled(false, this);
    mainAnimator->SetTrigger(HideKey());
    // Jumps to the idle state, so the trigger set above starts the hide from there and not from
    // wherever the animator was.
    if (!IdleBeforeHideKey().empty()) mainAnimator->Play(IdleBeforeHideKey());
}

void AnimatorView::HideImmediately() {
    isShown = false;
    OnHideBegin.Raise(this);
    HideAtOnce();
}

void AnimatorView::HideAtOnce() {
    // Numbers this hide. If it is number 5 and the callback below hides the view at once again,
    // that inner call becomes 6 and finishes; back here 5 no longer matches, so the end events are
    // not raised twice.
    const unsigned hide = ++hidesAtOnce;
    HideState_OnHideBegin();
    // A hide-begin callback that hid this view at once again has finished the hide already.
    if (hide == hidesAtOnce) FinishHide();
}

void AnimatorView::Show(const ViewCallback& onShowEnd, const ViewCallback& onShowBegin) {
    callbacks.onShowEnd += onShowEnd;
    callbacks.onShowBegin += onShowBegin;
    Show();
}

void AnimatorView::Hide(const ViewCallback& onHideEnd, const ViewCallback& onHideBegin) {
    callbacks.onHideEnd += onHideEnd;
    callbacks.onHideBegin += onHideBegin;
    Hide();
}

void AnimatorView::HideImmediately(const ViewCallback& onHideEnd) {
    // Stored before the hide, which finishes within the call and would otherwise leave the
    // callback for the next one.
    callbacks.onHideEnd += onHideEnd;
    HideImmediately();
}

void AnimatorView::FillIphoneXOffset() {
    monobrowOffsets = GetComponentsInChildren<IphoneXOffset>(Inactive::Include);
}

// A view destroyed in mid-animation gets no end event, so input is given back here.
void AnimatorView::OnDestroy() {
    EventSystemController::SetSystemEnabled(true, this);
}

void AnimatorView::SubscribeEvents() {
    showStates = mainAnimator->GetBehaviours<ShowState>();
    for (ShowState* state : showStates) {
        state->Initialize(mainAnimator);
        state->OnShowBegin.AddOnce(this, &AnimatorView::ShowState_OnShowBegin);
    }
    hideStates = mainAnimator->GetBehaviours<HideState>();
    for (HideState* state : hideStates) {
        state->Initialize(mainAnimator);
        state->OnHideBegin.AddOnce(this, &AnimatorView::HideState_OnHideBegin);
        state->OnHideEnd.AddOnce(this, &AnimatorView::FinishHide);
    }
}

void AnimatorView::UnsubscribeEvents() {
    for (ShowState* state : showStates) {
        if (state != nullptr) state->OnShowBegin.RemoveAll(this);
    }
    for (HideState* state : hideStates) {
        if (state == nullptr) continue;
        state->OnHideBegin.RemoveAll(this);
        state->OnHideEnd.RemoveAll(this);
    }
}

// Called by the clip event, not by the `OnShowEnd` of a `ShowState`. The view counts as shown and
// input is on before the callbacks run, so they may hide it straight away.
void AnimatorView::ShowState_OnShowEnd() {
    isShown = true;
    EventSystemController::SetSystemEnabled(true, this);
    OnShowEnd.Raise(this);
    callbacks.onShowEnd.Take()(this);
}

// Both the animated and the immediate hide end here. Unsubscribing and deactivating come before
// the callbacks, so one that shows the view again does not have its new subscriptions and active
// state undone.
void AnimatorView::FinishHide() {
    EventSystemController::SetSystemEnabled(true, this);
    UnsubscribeEvents();
    sceneObject->SetActive(false);
    OnHideEnd.Raise(this);
    callbacks.onHideEnd.Take()(this);
    OnHided.Raise();
}

}  // namespace Inkvale
