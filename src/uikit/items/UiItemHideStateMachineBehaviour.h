#pragma once

#include "engine/animation/animator/StateMachineBehaviour.h"
#include "engine/base/Event.h"

namespace Inkvale::UiKit {

/// Sits on the hide state of an item's animator, and reports entering and leaving it.
class UiItemHideStateMachineBehaviour final : public StateMachineBehaviour {
public:
    static constexpr auto Trigger = "hide";

    void OnStateEnter(Animator*) override { OnUiItemHide.Raise(); }
    void OnStateExit(Animator*) override { OnUiItemHidden.Raise(); }

    Event<> OnUiItemHide;
    Event<> OnUiItemHidden;
};

}  // namespace Inkvale::UiKit
