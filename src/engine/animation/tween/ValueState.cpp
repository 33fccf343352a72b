/*
 * Reads the start value once, unless additive, then writes an eased blend of start and end.
 */
#include "engine/animation/tween/ValueState.h"

namespace Inkvale {

void ValueState::Begin() {
    if (mode == Mode::Additive) return;
    start = read();
    if (isRelative) {
        end += start;
    } else if (mode == Mode::ShortestTurn) {
        // From 350 to 10 degrees, the end becomes 370.
        for (int axis = 0; axis < 3; ++axis) end[axis] = start[axis] + DeltaAngle(start[axis], end[axis]);
    }
}

void ValueState::Apply(double time, bool withCallbacks) {
    const float share = Progress(time) + Increments();
    // At exactly 1 the end is written as it is, without rounding error.
    const Vector4 value = share == 1 ? end : start + (end - start) * share;
    // Only the difference from the last step is added: 2 before and 5 now adds 3.
    if (mode == Mode::Additive)
        write(read() + value - std::exchange(added, value));
    else
        write(value);
}

}  // namespace Inkvale
