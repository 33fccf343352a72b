/*
 * Puts the shared delay, easing, id, clock and completion callback on a tween made by the caller,
 * looping it endlessly if `loop` is set.
 */
#include "core/animation/CommonAnimation.h"

namespace Inkvale {

Tween CommonAnimation::Configure(const Tween& tween, TweenKey handler, Callback<> callback) const {
    tween.SetDelay(delay)
        .SetEase(curve)
        .SetId(handler)
        .SetUnscaled(shouldUseUnscaledDeltaTime)
        .OnComplete(std::move(callback));
    return loop ? tween.SetLoops(Tween::endless, loopType) : tween;
}

}  // namespace Inkvale
