#include "uikit/transitions/AnimatorTransitionView.h"

#include "engine/animation/animator/Animator.h"
#include "engine/base/Fields.h"
#include "uikit/items/UiItemHideStateMachineBehaviour.h"
#include "uikit/items/UiItemShowStateMachineBehaviour.h"

namespace Inkvale::UiKit {

namespace {

using Showing = UiItemShowStateMachineBehaviour;
using Hiding = UiItemHideStateMachineBehaviour;

}  // namespace

void AnimatorTransitionView::Fields(FieldVisitor& visit) {
    AbstractTransitionView::Fields(visit);
    visit("animator", animator);
}

void AnimatorTransitionView::Initialize() {
    animator->keepsStateOnDisable = true;
}

void AnimatorTransitionView::FadeIn(Callback<> callback) {
    isFadedIn = true;
    if (const auto behaviour = animator->GetBehaviour<Showing>()) {
        behaviour->OnUiItemShown.AddOnce(this, &AnimatorTransitionView::ShowBehaviour_OnUiItemShown);
    }
    fadeInCallback = {this, [this] { animator->ResetTrigger(Showing::Trigger); }};
    fadeInCallback += callback;
    animator->SetTrigger(Showing::Trigger);
}

void AnimatorTransitionView::FadeOut(Callback<> callback) {
    isFadedIn = false;
    if (const auto behaviour = animator->GetBehaviour<Hiding>()) {
        behaviour->OnUiItemHidden.AddOnce(this, &AnimatorTransitionView::HideBehaviour_OnUiItemHidden);
    }
    fadeOutCallback = {this, [this] { animator->ResetTrigger(Hiding::Trigger); }};
    fadeOutCallback += callback;
    animator->SetTrigger(Hiding::Trigger);
}

}  // namespace Inkvale::UiKit
