#pragma once

#include <cstdint>

#include "engine/animation/Curve.h"
#include "engine/animation/tween/Tween.h"

namespace Inkvale {

/// The clock, loops and callbacks of one running tween. Subclasses say what a moment of one round looks like.
/// Any callback may kill, complete or seek the tween that runs it; the interrupted seek then gives up.
class TweenState {
public:
    explicit TweenState(float seconds) : duration(seconds > 0 ? seconds : 0) {}
    virtual ~TweenState() = default;

    /// All rounds, without the delay. Infinite for an endless loop.
    double FullDuration() const;
    bool IsAlive() const;
    bool IsStarted() const { return isStarted; }
    bool IsComplete() const { return isComplete; }

    void Advance(double seconds);
    void Complete(bool withCallbacks);
    void Kill(bool complete);
    void Restart();
    /// Shows the moment `position` seconds after the delay; the tween's own clock goes on from there.
    void Goto(double position, bool withCallbacks);
    /// Shows that moment for a sequence, which keeps the clock itself.
    void Seek(double position, bool withCallbacks);

    TweenKey id;
    TweenKey target;
    /// What a shortcut writes to. It stays when the target is replaced.
    TweenKey subject;
    double duration;
    double delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::Unset;
    Curve curve;
    float timeScale = 1;
    UpdateType update = UpdateType::Normal;
    bool isUnscaled = false;
    bool isRelative = false;
    bool isPaused = false;
    bool isKilled = false;
    bool isNested = false;
    bool killsOnCompletion = true;
    Callback<> onStart;
    Callback<> onUpdate;
    Callback<> onComplete;
    Callback<int> onWaypointChange;

protected:
    /// Reads the start value.
    virtual void Begin() {}
    /// Shows the moment `time` seconds into one round.
    virtual void Apply(double time, bool withCallbacks) = 0;
    /// Plays what is left of a round whose end has been passed.
    virtual void LeaveRound(bool withCallbacks) {}
    /// Prepares to play a round from its beginning again.
    virtual void Rewind() {}

    /// The eased share of one round.
    float Progress(double time) const;
    /// How many times an incremental loop has already added its change.
    float Increments() const { return loopType == LoopType::Incremental ? float(round) : 0; }
    bool IsReturning() const { return loopType == LoopType::Yoyo && round % 2 == 1; }

private:
    double elapsed = 0;
    int64_t round = 0;
    unsigned latestSeek = 0;
    bool isStarted = false;
    bool isComplete = false;
    bool isCompleting = false;
};

}  // namespace Inkvale
