#pragma once

#include <vector>

#include "engine/base/Enum.h"
#include "engine/base/Event.h"

namespace Inkvale {

INKVALE_ENUM(Corner, TopLeft = 0, TopRight = 1, TopMiddle = 2, BottomLeft = 3, BottomRight = 4, BottomMiddle = 5);

struct SequenceStep {
    void Fields(FieldVisitor& visit);

    Corner corner = Corner::TopLeft;
    /// Only checked against the number of buttons: every step is one tap.
    int clickCount = 1;
};

/// Recognises one order of taps on the edges of the screen. An empty one is never completed.
class TouchSequence {
public:
    explicit TouchSequence(std::vector<SequenceStep> sequence) : sequence(std::move(sequence)) {}

    /// A wrong corner starts it over, and does not count as the first step.
    void TryIncreaseSequenceTouchCount(Corner corner);
    bool IsSequenceComplete() const { return touchCount == sequence.size(); }
    void Reset() { touchCount = 0; }

    Event<> SequenceCompleted;

private:
    std::vector<SequenceStep> sequence;
    std::size_t touchCount = 0;
};

}  // namespace Inkvale
