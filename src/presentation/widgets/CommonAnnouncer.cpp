/*
 * Plays movement, fade and scaling side by side from one call. The tweens share this object as
 * owner, which lets them be completed, killed or queried together.
 */
#include "presentation/widgets/CommonAnnouncer.h"

#include "engine/animation/tween/Tweens.h"
#include "engine/base/Fields.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"

namespace Inkvale {

void CommonAnnouncer::Data::Fields(FieldVisitor& visit) {
    visit("moveAnimation", moveAnimation);
    visit("alphaAnimation", alphaAnimation);
    visit("scaleAnimation", scaleAnimation);
}

void CommonAnnouncer::Fields(FieldVisitor& visit) {
    Behaviour::Fields(visit);
    visit("canvasGroup", canvasGroup);
    visit("data", data);
}

void CommonAnnouncer::Deinitialize() {
    Tweens::Kill(this);
}

void CommonAnnouncer::PlayLocal(Vector3 beginPosition, Vector3 offset) {
    // This must come before the new position is written, or the old movement's end value would
    // replace it.
    Tweens::Complete(this);
    transform->SetLocalPosition(beginPosition);
    data.moveAnimation.beginValue = beginPosition;
    // The offset is relative: from (0, 50, 0) with (0, 100, 0) the label ends at (0, 150, 0).
    data.moveAnimation.endValue = beginPosition + offset;
    data.moveAnimation.Play({this, [this](Vector3 position) { transform->SetLocalPosition(position); }}, this);

    // A fading label starts hidden; without a fade nothing would raise the alpha, so it is set to
    // full.
    canvasGroup->alpha = data.alphaAnimation ? 0.0f : 1.0f;
    if (data.alphaAnimation)
        data.alphaAnimation->Play({this, [this](float alpha) { canvasGroup->alpha = alpha; }}, this);
    if (data.scaleAnimation) {
        data.scaleAnimation->Play({this, [this](Vector3 scale) { transform->SetLocalScale(scale); }}, this);
    }
}

bool CommonAnnouncer::IsTweenActive() const {
    return Tweens::IsTweening(this);
}

}  // namespace Inkvale
