/*
 * Lists the timing fields under their content names and copies timing between animations.
 */
#include "uikit/animation/CommonAnimation.h"

#include "engine/base/Fields.h"

namespace Inkvale::UiKit {

void CommonAnimation::Fields(FieldVisitor& visit) {
    visit("duration", duration);
    visit("curve", curve);
    visit("delay", delay);
    visit("loop", loop);
    visit("loopType", loopType);
    visit("shouldUseUnscaledDeltaTime", shouldUseUnscaledDeltaTime);
}

// The receiver keeps its own loop and loopType, so a looping animation still loops after taking
// over another's timing.
void CommonAnimation::SetupData(const CommonAnimation& other) {
    duration = other.duration;
    curve = other.curve;
    delay = other.delay;
    shouldUseUnscaledDeltaTime = other.shouldUseUnscaledDeltaTime;
}

}  // namespace Inkvale::UiKit
