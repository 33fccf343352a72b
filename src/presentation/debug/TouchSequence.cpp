/*
 * Advances through the corners one tap at a time and starts over on a wrong one.
 */
#include "presentation/debug/TouchSequence.h"

#include "engine/base/Fields.h"

namespace Inkvale {

void SequenceStep::Fields(FieldVisitor& visit) {
    visit("corner", corner);
    visit("clickCount", clickCount);
}

void TouchSequence::TryIncreaseSequenceTouchCount(Corner corner) {
    // The wrong tap itself isn't counted as a first step.
    if (IsSequenceComplete() || corner != sequence[touchCount].corner) return Reset();
    ++touchCount;
    if (!IsSequenceComplete()) return;
    SequenceCompleted.Raise();
    Reset();
}

}  // namespace Inkvale
