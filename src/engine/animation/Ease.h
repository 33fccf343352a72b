#pragma once

#include "engine/base/Enum.h"

namespace Inkvale {

/// How a motion gathers and loses speed. `Unset` is the default ease, out-quad. `Custom` marks, in content, that a
/// curve beside it is to be used instead.
INKVALE_ENUM(Ease, Unset, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
             InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo, InOutExpo, InCirc, OutCirc,
             InOutCirc, InElastic, OutElastic, InOutElastic, InBack, OutBack, InOutBack, InBounce, OutBounce,
             InOutBounce, Custom = 37);

/// The eased share of a motion at `t`, which is clamped to 0..1. Exactly 0 at the start and 1 at the end.
float Evaluate(Ease ease, float t);

}  // namespace Inkvale
