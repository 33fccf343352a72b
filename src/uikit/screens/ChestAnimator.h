#pragma once

#include "engine/animation/animator/StateMachineBehaviour.h"
#include "engine/base/Callback.h"
#include "engine/base/Event.h"
#include "engine/scene/Behaviour.h"

namespace Inkvale {
class Animator;
}  // namespace Inkvale

namespace Inkvale::UiKit {

/// Sits on a chest's appearance state, and reports leaving it.
class ChestStateBehaviour final : public StateMachineBehaviour {
public:
    void OnStateExit(Animator*) override { OnExit.Raise(); }

    Event<> OnExit;
};

/// Drives a chest's animator: its appearance, its opening, and the end of its appearance.
class ChestAnimator final : public Behaviour {
public:
    static constexpr auto InitializeTrigger = "Initialize";
    static constexpr auto OpenTrigger = "Open";

    void Fields(FieldVisitor& visit) override;
    void CheckContent() override;

    void Initialize();
    void Open();

    /// Called each time the chest leaves its appearance.
    Callback<> AppearanceExit;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Behaviour_OnExit();

    Ref<Animator> chestAnimator;
    Ref<ChestStateBehaviour> appearanceStateBehaviour;
};

}  // namespace Inkvale::UiKit
