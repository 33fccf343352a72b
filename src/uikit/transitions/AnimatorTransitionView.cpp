/*
 * Runs a fade by setting an animator trigger and waiting for the matching state behaviour to
 * report its end. FadeIn and FadeOut both go through Play, and the two end handlers go through
 * End. Each direction keeps its own pending callback, so asking for one does not overwrite that of
 * the other.
 */
#include "uikit/transitions/AnimatorTransitionView.h"

#include "engine/animation/animator/Animator.h"
#include "engine/base/Fields.h"
#include "uikit/items/UiItemHideStateMachineBehaviour.h"
#include "uikit/items/UiItemShowStateMachineBehaviour.h"

namespace Inkvale::UiKit {

namespace {

using Showing = UiItemShowStateMachineBehaviour;
using Hiding = UiItemHideStateMachineBehaviour;

}  // namespace

void AnimatorTransitionView::Fields(FieldVisitor& visit) {
    AbstractTransitionView::Fields(visit);
    visit("animator", animator);
}

void AnimatorTransitionView::Initialize() {
    animator->keepsStateOnDisable = true;
}

void AnimatorTransitionView::FadeIn(Callback<> callback) {
    isFadedIn = true;
    Play(&Showing::OnUiItemShown, &AnimatorTransitionView::ShowBehaviour_OnUiItemShown, fadeInCallback,
         std::move(callback));
}

void AnimatorTransitionView::FadeOut(Callback<> callback) {
    isFadedIn = false;
    Play(&Hiding::OnUiItemHidden, &AnimatorTransitionView::HideBehaviour_OnUiItemHidden, fadeOutCallback,
         std::move(callback));
}

void AnimatorTransitionView::ShowBehaviour_OnUiItemShown() {
    End(&Showing::OnUiItemShown, &AnimatorTransitionView::ShowBehaviour_OnUiItemShown, fadeInCallback);
}

void AnimatorTransitionView::HideBehaviour_OnUiItemHidden() {
    End(&Hiding::OnUiItemHidden, &AnimatorTransitionView::HideBehaviour_OnUiItemHidden, fadeOutCallback);
}

// State supplies both the behaviour to look for and the trigger to set, so one body serves both
// directions.
template <class State>
void AnimatorTransitionView::Play(Event<> State::*end, Handler handler, Callback<>& pending, Callback<> callback) {
    // Subscribing and storing the callback come before the trigger, so that the end of the fade
    // finds both in place.
    if (const Ref<State> behaviour = animator->GetBehaviour<State>()) (behaviour.Get()->*end).Add(this, handler);
    pending = std::move(callback);
    animator->SetTrigger(State::Trigger);
}

// The handler must be the same one that Play added, or Remove has nothing to take off and the next
// fade would add to the old subscription.
template <class State>
void AnimatorTransitionView::End(Event<> State::*end, Handler handler, Callback<>& pending) {
    if (const Ref<State> behaviour = animator->GetBehaviour<State>()) (behaviour.Get()->*end).Remove(this, handler);
    pending.Take()();
    animator->ResetTrigger(State::Trigger);
}

}  // namespace Inkvale::UiKit
