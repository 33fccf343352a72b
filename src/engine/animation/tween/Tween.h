#pragma once

#include <memory>

#include "engine/animation/Ease.h"
#include "engine/animation/tween/TweenKey.h"
#include "engine/base/Callback.h"

namespace Inkvale {

class Curve;
class TweenState;

INKVALE_ENUM(LoopType, Restart, Yoyo, Incremental);

/// Whether a tween advances once a frame or once a physics step.
enum class UpdateType { Normal, Fixed };

/// What tweens and sequences have in common. A handle is weak and cheap to copy: once its tween has ended, or when it
/// never had one, every call on it does nothing. Settings are chained onto the call that makes the tween.
template <class Self>
class TweenHandle {
public:
    static constexpr int endless = -1;

    TweenHandle() = default;
    explicit TweenHandle(std::weak_ptr<TweenState> state) : state(std::move(state)) {}

    /// The id and the target are two keys for `Tweens::Kill` and its kin. The tween dies with either.
    Self SetId(TweenKey id) const;
    Self SetTarget(TweenKey target) const;
    /// Waited once, also by a loop.
    Self SetDelay(float seconds) const;
    Self SetEase(Ease ease) const;
    /// The curve is stretched over the duration. An empty one leaves the ease as it is.
    Self SetEase(const Curve& curve) const;
    /// `count` rounds in all; below 0, without end. A sequence plays an incremental loop as a restart.
    Self SetLoops(int count, LoopType type = LoopType::Restart) const;
    /// Runs on real time, also at time scale 0.
    Self SetUnscaled(bool isUnscaled = true) const;
    Self SetUpdate(UpdateType type) const;
    Self SetTimeScale(float scale) const;
    /// With `false` a completed tween stays, for `Restart`, until it is killed.
    Self SetAutoKill(bool killsOnCompletion) const;

    /// After the delay, before the start value is read. Each of these replaces an earlier callback.
    Self OnStart(Callback<> callback) const;
    Self OnUpdate(Callback<> callback) const;
    /// The tween no longer counts as running when this is called.
    Self OnComplete(Callback<> callback) const;

    /// Stops where it stands or, with `complete`, at its end and with its callbacks. An endless loop has no end to
    /// jump to and just stops.
    void Kill(bool complete = false) const;
    /// Jumps to the end. An endless loop goes on.
    void Complete(bool withCallbacks = true) const;
    void Pause() const;
    void Resume() const;
    /// Plays again from the start value that it first read, with its delay.
    void Restart() const;
    /// Jumps to that many seconds after the delay.
    void Goto(float seconds, bool withCallbacks = false) const;

    /// Not killed yet, though it may be paused or complete.
    bool IsActive() const;
    /// Waiting or running.
    bool IsPlaying() const;
    /// All rounds, without the delay.
    float Duration() const;

protected:
    /// Null once the tween is dead.
    std::shared_ptr<TweenState> State() const;
    template <class Change>
    Self With(Change change) const {
        if (const auto live = State()) change(*live);
        return Self(state);
    }

    std::weak_ptr<TweenState> state;
};

/// A handle to one change over time, made by the functions in `Tweens`.
class Tween final : public TweenHandle<Tween> {
public:
    using TweenHandle::TweenHandle;

    /// Takes the end value as an offset from the start value.
    Tween SetRelative(bool isRelative = true) const;
    /// For paths: called with the index of every point reached, the first too, in order.
    Tween OnWaypointChange(Callback<int> callback) const;

private:
    friend class Sequence;
};

extern template class TweenHandle<Tween>;

}  // namespace Inkvale
