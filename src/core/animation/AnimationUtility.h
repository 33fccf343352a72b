#pragma once

#include "engine/animation/Curve.h"

namespace Inkvale {

/// The easing of what code moves without an animator.
class AnimationUtility {
public:
    /// Despite its name, a smooth step; flight times are tuned to that.
    static const Curve& LinearCurve() {
        static const Curve curve = Curve::SmoothStep();
        return curve;
    }
};

}  // namespace Inkvale
