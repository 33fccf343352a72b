#pragma once

#include "engine/base/Event.h"
#include "uikit/transitions/AbstractTransitionView.h"

namespace Inkvale {
class Animator;
}  // namespace Inkvale

namespace Inkvale::UiKit {

/// A fade view played by an animator that has an item's triggers and state behaviours.
class AnimatorTransitionView final : public AbstractTransitionView {
public:
    void Fields(FieldVisitor& visit) override;

    bool IsFadedIn() const override { return isFadedIn; }
    void Initialize() override;
    /// Each replaces the callback of its kind that is still pending. Without the state behaviour it never ends.
    void FadeIn(Callback<> callback) override;
    void FadeOut(Callback<> callback) override;

private:
    using Handler = void (AnimatorTransitionView::*)();

    void ShowBehaviour_OnUiItemShown();
    void HideBehaviour_OnUiItemHidden();
    /// Waits for the state behaviour `State` to raise `end`, and sets its trigger.
    template <class State>
    void Play(Event<> State::*end, Handler handler, Callback<>& pending, Callback<> callback);
    template <class State>
    void End(Event<> State::*end, Handler handler, Callback<>& pending);

    Ref<Animator> animator;
    Callback<> fadeInCallback;
    Callback<> fadeOutCallback;
    bool isFadedIn = false;
};

}  // namespace Inkvale::UiKit
