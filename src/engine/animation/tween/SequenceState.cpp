/*
 * Keeps tweens and callbacks sorted by start time and plays them by moving a cursor over them.
 * Steps can be added only before the start, and each may lengthen the whole. Apply gives every
 * reached tween its own local time, walking the steps in reverse when time goes back, and Rewind
 * clears them for another pass.
 */
#include "engine/animation/tween/SequenceState.h"

#include <algorithm>
#include <cmath>
#include <ranges>
#include <stdexcept>

namespace Inkvale {

void SequenceState::Insert(double at, std::shared_ptr<TweenState> tween) {
    if (tween.get() == this || tween->isNested || tween->IsStarted())
        throw std::logic_error("Only a tween that has not started and is in no sequence can join one");
    tween->isNested = true;
    // The step must outlive its own end, since the cursor can go back over it.
    tween->killsOnCompletion = false;
    if (tween->update == UpdateType::Fixed) update = UpdateType::Fixed;
    // The delay becomes part of the position: inserted at 1 with a delay of 0.5 and a length of 2,
    // the tween runs from 1.5 to 3.5.
    const double start = at + tween->delay;
    const double length = tween->FullDuration();
    Add({.start = start, .tween = std::move(tween)}, length);
}

void SequenceState::Insert(double at, Callback<> callback) {
    Add({.start = at, .callback = std::move(callback)}, 0);
}

void SequenceState::AppendInterval(double seconds) {
    lastStepStart = duration;
    duration += std::max(seconds, 0.0);
}

void SequenceState::Add(Step step, double length) {
    if (IsStarted()) throw std::logic_error("A sequence cannot grow once it has started");
    duration = std::max(duration, step.start + length);
    // The upper bound keeps steps with equal starts in the order they were added.
    steps.insert(std::ranges::upper_bound(steps, step.start, {}, &Step::start), std::move(step));
}

void SequenceState::Apply(double time, bool withCallbacks) {
    if (ease != Ease::Linear && std::isfinite(duration)) time = duration * std::clamp(Progress(time), 0.f, 1.f);
    const bool isBackwards = time < cursor;
    cursor = time;

    // Going back, the later steps are undone first, so that the earliest writer of a value has the last word.
    if (isBackwards) {
        for (Step& step : steps | std::views::reverse) {
            if (!step.isReached) continue;
            step.isReached = step.start <= time;
            if (step.tween) step.tween->Seek(time - step.start, false);
            if (!IsAlive()) return;
        }
        return;
    }

    for (Step& step : steps) {
        if (step.start > time) return;
        const bool wasReached = std::exchange(step.isReached, true);
        if (step.tween)
            step.tween->Seek(time - step.start, withCallbacks);
        else if (withCallbacks && !wasReached)
            step.callback();
        // A step may kill the sequence or seek it elsewhere; the remaining steps would then get an
        // outdated time.
        if (!IsAlive() || cursor != time) return;
    }
}

void SequenceState::Rewind() {
    cursor = 0;
    for (Step& step : steps | std::views::reverse)
        if (std::exchange(step.isReached, false) && step.tween) step.tween->Seek(-1, false);
}

}  // namespace Inkvale
