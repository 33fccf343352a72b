/*
 * Plays a float tween whose begin value comes from a function.
 */
#include "core/animation/NumberAnimation.h"

#include "engine/animation/tween/Tweens.h"

namespace Inkvale {

Tween NumberAnimation::Play(Callback<float> setter, TweenKey handler, Callback<> callback) const {
    const auto readBegin = [this] { return beginValue; };
    // `endValue` and `duration`, unlike the begin value, are passed in at this call.
    return Configure(Tweens::ToFloat(readBegin, endValue, duration, std::move(setter)), handler, std::move(callback));
}

}  // namespace Inkvale
