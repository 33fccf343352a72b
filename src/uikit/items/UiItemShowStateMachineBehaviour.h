#pragma once

#include "engine/animation/animator/StateMachineBehaviour.h"
#include "engine/base/Event.h"

namespace Inkvale::UiKit {

/// Sits on the show state of an item's animator, and reports entering and leaving it.
class UiItemShowStateMachineBehaviour final : public StateMachineBehaviour {
public:
    static constexpr auto Trigger = "show";

    void OnStateEnter(Animator*) override { OnUiItemShow.Raise(); }
    void OnStateExit(Animator*) override { OnUiItemShown.Raise(); }

    Event<> OnUiItemShow;
    Event<> OnUiItemShown;
};

}  // namespace Inkvale::UiKit
