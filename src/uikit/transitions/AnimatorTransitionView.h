#pragma once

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
    /// Each replaces the callback of its kind that is still pending.
    void FadeIn(Callback<> callback) override;
    void FadeOut(Callback<> callback) override;

private:
    void ShowBehaviour_OnUiItemShown() { fadeInCallback.Take()(); }
    void HideBehaviour_OnUiItemHidden() { fadeOutCallback.Take()(); }

    Ref<Animator> animator;
    Callback<> fadeInCallback;
    Callback<> fadeOutCallback;
    bool isFadedIn = false;
};

}  // namespace Inkvale::UiKit
