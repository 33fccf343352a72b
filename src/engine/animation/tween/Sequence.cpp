/*
 * Passes each building call on to the live SequenceState behind the handle and returns a handle,
 * so that calls chain.
 */
#include "engine/animation/tween/Sequence.h"

#include <algorithm>

#include "engine/animation/tween/SequenceState.h"

namespace Inkvale {
namespace {

SequenceState& AsSequence(TweenState& state) {
    return static_cast<SequenceState&>(state);
}

}  // namespace

Sequence Sequence::Append(Tween tween) const {
    // The empty interval moves lastStepStart to the present end: after 2 seconds of steps, the
    // tween starts at 2, and so does one joined next.
    return AppendInterval(0).Join(std::move(tween));
}

Sequence Sequence::Join(Tween tween) const {
    return With([&](TweenState& self) {
        // A dead or empty handle yields no step and leaves the time line as it was.
        if (auto step = tween.State()) AsSequence(self).Insert(AsSequence(self).lastStepStart, std::move(step));
    });
}

Sequence Sequence::Insert(float atSeconds, Tween tween) const {
    return With([&](TweenState& self) {
        if (auto step = tween.State()) AsSequence(self).Insert(std::max(atSeconds, 0.f), std::move(step));
    });
}

Sequence Sequence::AppendInterval(float seconds) const {
    return With([&](TweenState& self) { AsSequence(self).AppendInterval(seconds); });
}

Sequence Sequence::AppendCallback(Callback<> callback) const {
    // Goes through AppendInterval so that a later Join starts together with the callback.
    return AppendInterval(0).With(
        [&](TweenState& self) { AsSequence(self).Insert(self.duration, std::move(callback)); });
}

Sequence Sequence::InsertCallback(float atSeconds, Callback<> callback) const {
    return With([&](TweenState& self) { AsSequence(self).Insert(std::max(atSeconds, 0.f), std::move(callback)); });
}

}  // namespace Inkvale
