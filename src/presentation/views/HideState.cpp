/*
 * Rejects a hide state without a `next`, because an animated hide finishes when the animator
 * leaves that state.
 */
#include "presentation/views/HideState.h"

#include "engine/animation/animator/AnimatorController.h"

namespace Inkvale {

void HideState::CheckContent(const Animator& source, const AnimatorState& state) const {
    if (!state.next) throw ContentError(fmt::format("\"{}\" has no \"next\", so the hide never ends", state.name));
    ViewStateBehaviour::CheckContent(source, state);
}

}  // namespace Inkvale
