/*
 * Fires an animator trigger for a show or a hide, and waits for the clip's own event to report the
 * end. Both events lead to one handler, which ends whichever state is current.
 */
#include "uikit/animation/ScreenAnimations.h"

#include "engine/animation/animator/Animator.h"
#include "engine/base/Fields.h"

namespace Inkvale::UiKit {

void ScreenAnimations::Fields(FieldVisitor& visit) {
    Component::Fields(visit);
    visit("screenAnimator", screenAnimator);
    visit("showTrigger", showTrigger);
    visit("hideTrigger", hideTrigger);
}

void ScreenAnimations::ClipMethods(ClipCall& call) {
    call.Offer("Animator_OnShow_Internal", this, &ScreenAnimations::Animator_OnEnd);
    call.Offer("Animator_OnHide_Internal", this, &ScreenAnimations::Animator_OnEnd);
}

std::vector<std::string> ScreenAnimations::Triggers() const {
    return screenAnimator ? screenAnimator->TriggerNames() : std::vector<std::string>();
}

void ScreenAnimations::Play(State newState, const std::string& trigger, Callback<ScreenAnimations*> callback) {
    // Checked before anything is changed, so a refused call leaves the running animation and its
    // callback as they were.
    if (state == newState) throw std::logic_error(fmt::format("{} is already playing \"{}\"", Name(), trigger));
    state = newState;
    actionCallback = std::move(callback);
    screenAnimator->SetTrigger(trigger);
    screenAnimator->Update(0.0f);
}

void ScreenAnimations::Animator_OnEnd() {
    // Cleared before the callback runs, so that the callback can itself call Show or Hide without
    // meeting the throw in Play.
    state = State::None;
    actionCallback.Take()(this);
}

}  // namespace Inkvale::UiKit
