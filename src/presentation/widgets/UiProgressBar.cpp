/*
 * Turns values into fill amounts between 0 and 1 and tweens the image towards them. An update
 * places the fill at the old value, then the overridable step animates it to the new one.
 */
#include "presentation/widgets/UiProgressBar.h"

#include "engine/animation/tween/Tweens.h"
#include "engine/base/Fields.h"
#include "engine/ui/graphics/Image.h"

namespace Inkvale {

void UiProgressBar::Fields(FieldVisitor& visit) {
    Behaviour::Fields(visit);
    visit("fillAreaImage", fillAreaImage);
    visit("progressBarFillAnimation", progressBarFillAnimation);
    visit("bottomBound", bottomBound);
    visit("topBound", topBound);
}

void UiProgressBar::Deinitialize() {
    Tweens::Kill(this);
}

void UiProgressBar::SetBounds(float bottom, float top) {
    bottomBound = bottom;
    topBound = top;
}

void UiProgressBar::UpdateProgress(float from, float to) {
    currentValue = to;
    fillAreaImage->fillAmount = Normalize(from);
    // Equal values need no tween, as the fill is already there.
    if (!Approximately(from, to)) OnUpdateProgress(from, to, nullptr);
}

void UiProgressBar::OnUpdateProgress(float from, float to, Callback<float> onValueChanged) {
    currentValue = to;
    // Starting from the visible fill avoids a jump when a subclass calls this directly.
    progressBarFillAnimation.beginValue = fillAreaImage->fillAmount;
    progressBarFillAnimation.endValue = Normalize(to);
    const auto fill = [this, onValueChanged](float amount) {
        fillAreaImage->fillAmount = amount;
        onValueChanged(amount);
    };
    progressBarFillAnimation.Play({this, fill}, this);
}

float UiProgressBar::Normalize(float value) const {
    // The value is clamped first: with bounds 0 and 50, 20 gives 0.4 and 80 gives 1. A top bound
    // of 0 gives an empty bar instead of a division by zero.
    return topBound == 0.0f ? 0.0f : (std::max(bottomBound, std::min(value, topBound)) - bottomBound) / topBound;
}

}  // namespace Inkvale
