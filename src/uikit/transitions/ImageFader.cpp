/*
 * Runs both fades through `DoFade`, which tweens the image's alpha with this object's address as
 * the tween's id and lets touches through again on completion.
 */
#include "uikit/transitions/ImageFader.h"

#include "engine/animation/tween/Tweens.h"
#include "engine/base/Fields.h"
#include "engine/ui/graphics/Image.h"

namespace Inkvale::UiKit {

void ImageFader::Fields(FieldVisitor& visit) {
    visit("image", image);
    visit("fadeInCurve", fadeInCurve);
    visit("fadeOutCurve", fadeOutCurve);
    visit("duration", duration);
}

void ImageFader::FadeIn(Callback<> callback) {
    DoFade(1.0f, fadeInCurve, std::move(callback));
}

void ImageFader::FadeOut(Callback<> callback) {
    DoFade(0.0f, fadeOutCurve, std::move(callback));
}

void ImageFader::ReleaseTouches() {
    image->raycastTarget = false;
}

void ImageFader::DoFade(float value, const Curve& curve, Callback<> callback) {
    // The callback of the completed fade may start another.
    while (Tweens::IsTweening(this)) Tweens::Kill(this, true);
    // Set as the fade starts, so `isFadedIn` tells the direction of the newest fade, not whether
    // it is done.
    isFadedIn = value > 0.0f;
    // Touches are caught in both directions, until `ReleaseTouches` runs with the completion.
    image->raycastTarget = true;
    Callback<> onComplete{this, &ImageFader::ReleaseTouches};
    onComplete += callback;
    Tweens::Fade(image.Get(), value, duration).SetEase(curve).SetId(this).OnComplete(onComplete);
}

}  // namespace Inkvale::UiKit
