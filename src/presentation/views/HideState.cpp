#include "presentation/views/HideState.h"

#include "engine/animation/animator/AnimatorController.h"
#include "presentation/views/ViewAnimatorCheck.h"

namespace Inkvale {

void HideState::OnStateEnter(Animator* source) {
    if (source == animator) OnHideBegin.Raise();
}

void HideState::OnStateExit(Animator* source) {
    if (source == animator) OnHideEnd.Raise();
}

void HideState::CheckContent(const Animator& source, const AnimatorState& state) const {
    if (!state.next) throw ContentError(fmt::format("\"{}\" has no \"next\", so the hide never ends", state.name));
    if (source.IsAnswered(showEndMethod)) CheckViewAnimator(&source);
}

}  // namespace Inkvale
