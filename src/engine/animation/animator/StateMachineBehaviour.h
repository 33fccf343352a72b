#pragma once

#include "engine/base/Object.h"

namespace Inkvale {

class Animator;
struct AnimatorState;

/// Code that hears when an animator enters and leaves a state. A controller names its registered class, and every
/// animator makes its own instance for each state that names it.
class StateMachineBehaviour : public Object {
public:
    virtual void OnStateEnter(Animator* animator) {}
    /// Not called when the animator is reset or gets another controller.
    virtual void OnStateExit(Animator* animator) {}
    /// Run by the bake for every template with such an animator. Throws `ContentError` to refuse it.
    virtual void CheckContent(const Animator& animator, const AnimatorState& state) const {}
};

}  // namespace Inkvale
