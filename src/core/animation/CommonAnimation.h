#pragma once

#include "engine/animation/Curve.h"
#include "engine/animation/tween/Tween.h"

namespace Inkvale {

/// The timing of a small animation that a settings file describes.
struct CommonAnimation {
    void Fields(FieldVisitor& visit);

    float Time() const { return duration + delay; }
    /// Copies the timing, but not the looping.
    void SetupData(const CommonAnimation& other);
    void SetupDelay(float value) { delay = value; }
    void SetupDuration(float value) { duration = value; }

    float duration = 0.0f;
    Curve curve = Curve::SmoothStep();
    float delay = 0.0f;
    bool loop = false;
    LoopType loopType = LoopType::Restart;
    bool shouldUseUnscaledDeltaTime = false;

protected:
    /// Gives the tween this timing, `handler` as its id, and its callback.
    Tween Configure(Tween tween, TweenKey handler, Callback<> callback) const;
};

}  // namespace Inkvale
