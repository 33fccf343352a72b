#include "uikit/transitions/CrossFadeTransitions.h"

#include "engine/animation/tween/Tweens.h"
#include "engine/base/Fields.h"
#include "engine/ui/CanvasGroup.h"

namespace Inkvale::UiKit {

void CrossFadeTransitions::Fields(FieldVisitor& visit) {
    UiItemTransition::Fields(visit);
    visit("fadeTime", fadeTime);
}

void CrossFadeTransitions::FadeTo(float alpha, Callback<> onEnd) {
    const Ref<CanvasGroup> group = GetComponent<CanvasGroup>();
    if (!group) return onEnd();

    // A fade that is turned round ends where it stands, as an animator's state does.
    Tweens::Kill(this);
    if (pendingEnd != onEnd) pendingEnd.Take()();
    pendingEnd = std::move(onEnd);
    Tweens::Fade(group, alpha, fadeTime).SetId(this).OnComplete({this, [this] { pendingEnd.Take()(); }});
}

}  // namespace Inkvale::UiKit
