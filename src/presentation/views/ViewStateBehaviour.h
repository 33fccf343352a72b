#pragma once

#include "engine/animation/animator/Animator.h"

namespace Inkvale {

/// Sits on a state of a view's animator and tells when that state begins and ends, for the one animator that the
/// view gives it: notices from any other animator are ignored.
class ViewStateBehaviour : public StateMachineBehaviour {
public:
    void Initialize(Animator* reporting) { animator = reporting; }

    void OnStateEnter(Animator* source) final {
        if (source == animator) Began();
    }
    void OnStateExit(Animator* source) final {
        if (source == animator) Ended();
    }
    /// A view whose clips answer the show-end entry must be built as a view expects.
    void CheckContent(const Animator& source, const AnimatorState& state) const override;

    Ref<Animator> animator;

protected:
    virtual void Began() = 0;
    virtual void Ended() = 0;
};

}  // namespace Inkvale
