/*
 * Starts a float tween between two stored values and hands each step to a setter, with delay,
 * curve and looping taken from CommonAnimation. Fields and SetupData run the base version first,
 * then handle the two values.
 */
#include "uikit/animation/FactorAnimation.h"

#include "engine/animation/tween/Tweens.h"
#include "engine/base/Fields.h"

namespace Inkvale::UiKit {

void FactorAnimation::Fields(FieldVisitor& visit) {
    CommonAnimation::Fields(visit);
    visit("beginValue", beginValue);
    visit("endValue", endValue);
}

// A reversed play swaps only the ends: 0 to 1 runs as 1 to 0 with the same curve.
Tween FactorAnimation::Play(Callback<float> setter, TweenKey id, Callback<> callback, bool isReversed) const {
    return Tweens::ToFloat(isReversed ? endValue : beginValue, isReversed ? beginValue : endValue, duration, setter)
        .SetDelay(delay)
        .SetEase(curve)
        .SetId(id)
        .SetUnscaled(shouldUseUnscaledDeltaTime)
        .SetLoops(loop ? Tween::endless : 1, loopType)
        .OnComplete(callback);
}

void FactorAnimation::SetupData(const FactorAnimation& other) {
    CommonAnimation::SetupData(other);
    beginValue = other.beginValue;
    endValue = other.endValue;
}

}  // namespace Inkvale::UiKit
