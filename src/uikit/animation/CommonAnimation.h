#pragma once

#include "engine/animation/Curve.h"
#include "engine/animation/tween/Tween.h"

namespace Inkvale::UiKit {

/// The timing of a small animation of the kit.
struct CommonAnimation {
    void Fields(FieldVisitor& visit);

    float Time() const { return duration + delay; }
    /// Copies the timing, but not the looping.
    void SetupData(const CommonAnimation& other);

    float duration = 0.0f;
    Curve curve;
    float delay = 0.0f;
    bool loop = false;
    LoopType loopType = LoopType::Restart;
    bool shouldUseUnscaledDeltaTime = false;
};

}  // namespace Inkvale::UiKit
