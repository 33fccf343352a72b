#pragma once

#include <span>

#include "engine/animation/Curve.h"
#include "engine/animation/tween/TweenKey.h"
#include "engine/base/Callback.h"
#include "engine/base/DateTime.h"

namespace Inkvale {

/// One stretch of a slow-motion sequence: the time scale moves to the end value.
struct SlowMotion {
    void Fields(FieldVisitor& visit);

    float timeScaleEndValue = 1.0f;
    float duration = 0.0f;
    float delay = 0.0f;
    Curve curve;
};

/// The calendar-day test, and slow motion.
class TimeUtility {
public:
    /// Notes the present time scale and step length as the defaults. Start-up calls it before anything changes them.
    static void Initialize();
    static float DefaultTimeScale();
    static float DefaultFixedStep();

    /// Only the dates count: from 23:59 to 00:01 a day has passed.
    static bool IsAtLeastOneDayPassed(DateTime from, DateTime to) { return to.Date() > from.Date(); }

    /// The step length follows the scale, so that the physics stays as smooth. A paused game stays paused.
    static void PlaySlowmoSequence(std::span<const SlowMotion> motions, TweenKey id, Callback<> onComplete);
    /// Completes every sequence and goes back to the defaults.
    static void Clear();
};

}  // namespace Inkvale
