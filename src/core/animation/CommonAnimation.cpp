#include "core/animation/CommonAnimation.h"

#include "engine/base/Fields.h"

namespace Inkvale {

void CommonAnimation::Fields(FieldVisitor& visit) {
    visit("duration", duration);
    visit("curve", curve);
    visit("delay", delay);
    visit("loop", loop);
    visit("loopType", loopType);
    visit("shouldUseUnscaledDeltaTime", shouldUseUnscaledDeltaTime);
}

void CommonAnimation::SetupData(const CommonAnimation& other) {
    duration = other.duration;
    curve = other.curve;
    delay = other.delay;
    shouldUseUnscaledDeltaTime = other.shouldUseUnscaledDeltaTime;
}

Tween CommonAnimation::Configure(Tween tween, TweenKey handler, Callback<> callback) const {
    tween.SetDelay(delay)
        .SetEase(curve)
        .SetId(handler)
        .SetUnscaled(shouldUseUnscaledDeltaTime)
        .OnComplete(std::move(callback));
    return loop ? tween.SetLoops(Tween::endless, loopType) : tween;
}

}  // namespace Inkvale
