#pragma once

#include "engine/animation/animator/Animator.h"
#include "engine/base/Event.h"

namespace Inkvale {

/// Sits on the hide state of a view's animator and reports when that state begins and ends.
class HideState final : public StateMachineBehaviour {
public:
    void Initialize(Animator* reporting) { animator = reporting; }

    void OnStateEnter(Animator* source) override;
    void OnStateExit(Animator* source) override;
    void CheckContent(const Animator& source, const AnimatorState& state) const override;

    Event<> OnHideBegin;
    Event<> OnHideEnd;
    /// Notices from any other animator are ignored.
    Ref<Animator> animator;
};

}  // namespace Inkvale
