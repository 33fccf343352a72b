/*
 * Walks an animator's state graph to prove that a view cannot get stuck. From the default state
 * "Show" must lead to a state with `ShowState` and on to the show-end event; from the others
 * "Hide" must lead to one with `HideState`. The first failure throws.
 */
#include "presentation/views/ViewAnimatorCheck.h"

#include <algorithm>

#include "engine/animation/animator/Animator.h"
#include "engine/animation/animator/AnimatorController.h"

namespace Inkvale {
namespace {

/// The state that the trigger alone leads to from `from`; it must carry the behaviour.
const AnimatorState& Follow(const AnimatorController& controller, const AnimatorState& from, std::string_view trigger,
                            std::string_view behaviour) {
    // The state's own transitions are searched before those from any state, and the first match
    // decides.
    for (const auto* transitions : {&from.transitions, &controller.fromAnyState}) {
        for (const auto& [conditions, to] : *transitions) {
            // A transition with a second condition might not fire on the trigger, so it does not
            // count.
            if (conditions.size() != 1 || controller.parameters[conditions[0].parameter].name != trigger) continue;
            const AnimatorState& state = controller.states[to];
            if (std::ranges::count(state.behaviours, behaviour) > 0) return state;
            throw ContentError(fmt::format("\"{}\" leads to \"{}\", which has no {}", trigger, state.name, behaviour));
        }
    }
    throw ContentError(fmt::format("\"{}\" leads nowhere from \"{}\"", trigger, from.name));
}

bool ReachesShowEnd(const AnimatorController& controller, const AnimatorState* state) {
    // The limit ends the walk when `next` links form a loop: with 3 states, 3 steps have visited
    // whatever can be reached.
    for (std::size_t hops = 0; state != nullptr && hops < controller.states.size(); ++hops) {
        if (std::ranges::count(state->events, showEndMethod, &AnimatorState::ClipEvent::method) > 0) return true;
        state = state->next ? &controller.states[*state->next] : nullptr;
    }
    return false;
}

}  // namespace

void CheckViewAnimator(const Animator* animator) {
    if (animator == nullptr || animator->Controller() == nullptr) throw ContentError("a view needs an animator");
    // On scaled time the animation would stand still while the game is paused.
    if (!animator->RunsUnscaled()) throw ContentError("a view's animator must be \"unscaled\"");
    const AnimatorController& controller = *animator->Controller();

    const AnimatorState& show = Follow(controller, controller.states[controller.defaultState], "Show", "ShowState");
    if (!ReachesShowEnd(controller, &show))
        throw ContentError(fmt::format("\"{}\" never sends the event {}", show.name, showEndMethod));
    // A state that already carries `HideState` is the hide itself and needs no way into it.
    for (const AnimatorState& state : controller.states)
        if (std::ranges::count(state.behaviours, "HideState") == 0) Follow(controller, state, "Hide", "HideState");
}

}  // namespace Inkvale
