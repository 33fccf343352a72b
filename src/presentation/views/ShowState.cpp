/*
 * Raises the show events for its own animator alone, and runs the full view check where the
 * show-end clip event is answered.
 */
#include "presentation/views/ShowState.h"

#include "presentation/views/ViewAnimatorCheck.h"

namespace Inkvale {

void ShowState::OnStateEnter(Animator* source) {
    if (source == animator) OnShowBegin.Raise();
}

void ShowState::OnStateExit(Animator* source) {
    if (source == animator) OnShowEnd.Raise();
}

void ShowState::CheckContent(const Animator& source, const AnimatorState& state) const {
    if (source.IsAnswered(showEndMethod)) CheckViewAnimator(&source);
}

}  // namespace Inkvale
