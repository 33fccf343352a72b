/*
 * Turns elapsed seconds into a round and a time within it, then has the subclass show that moment.
 * Advance and Goto move the clock and hand over to Seek; Complete goes through Goto, and Restart
 * calls Seek before it resets the clock. A callback may seek or kill the same tween, so Seek
 * checks on its way whether it has been overtaken.
 */
#include "engine/animation/tween/TweenState.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Inkvale {
namespace {

/// Sixty float steps of 1/60 s must finish a tween of one second.
constexpr double timeTolerance = 1e-6;
/// A very short loop in a very long frame plays no more of the rounds that it passed than this.
constexpr int64_t maxRoundsPerSeek = 16;

}  // namespace

double TweenState::FullDuration() const {
    return loops < 0 ? std::numeric_limits<double>::infinity() : duration * loops;
}

bool TweenState::IsAlive() const {
    return !isKilled && !subject.IsGone() && !target.IsGone() && !id.IsGone();
}

void TweenState::Advance(double seconds) {
    seconds *= timeScale;
    if (isPaused || isComplete || !(seconds > 0)) return;
    elapsed += seconds;
    if (elapsed + timeTolerance >= delay) Seek(elapsed - delay, true);
}

void TweenState::Complete(bool withCallbacks) {
    // A setter that completes its own tween would otherwise never return.
    if (isComplete || isCompleting || std::isinf(FullDuration())) return;
    isCompleting = true;
    Goto(FullDuration(), withCallbacks);
    isCompleting = false;
}

void TweenState::Kill(bool complete) {
    // A callback of the running Complete asked for this. Killing now would make that seek give up
    // before the end, so the kill is left to it.
    if (complete && isCompleting && !isComplete) {
        killsOnCompletion = true;
        return;
    }
    if (complete) Complete(true);
    isKilled = true;
}

void TweenState::Restart() {
    // Writes the start value again without calling Begin. The position is below zero because at 0
    // a tween of no duration would count as having reached its end.
    if (isStarted) Seek(-1, false);
    Rewind();
    elapsed = 0;
    isPaused = false;
}

void TweenState::Goto(double position, bool withCallbacks) {
    elapsed = delay + std::clamp(position, 0.0, FullDuration());
    Seek(position, withCallbacks);
}

void TweenState::Seek(double position, bool withCallbacks) {
    if (!IsAlive()) return;
    const bool reachesEnd = position + timeTolerance >= FullDuration();
    if (isComplete && reachesEnd) return;
    isComplete = false;
    // A nested Seek raises the number, which tells the outer one to stop.
    const unsigned seek = ++latestSeek;
    const auto isOvertaken = [&] { return seek != latestSeek || !IsAlive(); };

    if (!isStarted) {
        isStarted = true;
        if (withCallbacks) onStart();
        if (!IsAlive()) return;
        Begin();
        if (isOvertaken()) return;
    }

    int64_t lastRound = 0;
    double time = std::max(position, 0.0);
    if (reachesEnd) {
        // Dividing would go one round too far: 3 loops of 2 s at 6 s would give round 3 at time 0,
        // not round 2 at time 2.
        lastRound = loops - 1;
        time = duration;
    } else if (duration > 0 && time >= duration) {
        // With rounds of 2 s, position 5 is round 2 at time 1.
        lastRound = int64_t(time / duration);
        time -= double(lastRound) * duration;
    }

    // Skips ahead when too many rounds have passed: from round 0 to 100 it jumps to 84 and plays
    // 16. Otherwise the round stays as it is.
    round = std::max(round, lastRound - maxRoundsPerSeek);
    if (lastRound < round) {
        round = lastRound;
        Rewind();
    }
    while (round < lastRound) {
        LeaveRound(withCallbacks);
        if (isOvertaken()) return;
        ++round;
        // A yoyo plays back from where the round ended, so it isn't rewound.
        if (loopType != LoopType::Yoyo) Rewind();
    }
    Apply(IsReturning() ? duration - time : time, withCallbacks);
    if (isOvertaken()) return;
    if (withCallbacks) onUpdate();
    if (!reachesEnd || isOvertaken()) return;

    isComplete = true;
    // Set before onComplete runs, so that the callback already sees the tween as finished.
    if (killsOnCompletion) isKilled = true;
    if (withCallbacks) onComplete();
}

float TweenState::Progress(double time) const {
    // No duration counts as the end of the round. A curve takes the place of the ease and is
    // stretched to fit: halfway through, one that ends at 2 is read at 1.
    const float share = duration > 0 ? float(time / duration) : 1;
    return curve.IsEmpty() ? Evaluate(ease, share) : curve.Evaluate(share * curve.EndTime());
}

}  // namespace Inkvale
