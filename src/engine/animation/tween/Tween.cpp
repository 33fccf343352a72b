/*
 * Implements the handle calls that tweens and sequences share. Every call first asks State for the
 * live tween and does nothing without one. Setters write straight into the TweenState through With
 * and return a new handle to the same state, while playback calls such as Kill and Goto are passed
 * on to the state's own methods. Both handle types are instantiated at the end.
 */
#include "engine/animation/tween/Tween.h"

#include <algorithm>

#include "engine/animation/tween/Sequence.h"
#include "engine/animation/tween/TweenState.h"

namespace Inkvale {

template <class Self>
Self TweenHandle<Self>::SetId(TweenKey id) const {
    return With([&](TweenState& tween) { tween.id = id; });
}

template <class Self>
Self TweenHandle<Self>::SetTarget(TweenKey target) const {
    return With([&](TweenState& tween) { tween.target = target; });
}

template <class Self>
Self TweenHandle<Self>::SetDelay(float seconds) const {
    // A negative delay counts as none.
    return With([&](TweenState& tween) { tween.delay = std::max(seconds, 0.f); });
}

template <class Self>
Self TweenHandle<Self>::SetEase(Ease ease) const {
    return With([&](TweenState& tween) {
        tween.ease = ease;
        // Drops a curve left by an earlier SetEase, since the named ease replaces it.
        tween.curve = {};
    });
}

template <class Self>
Self TweenHandle<Self>::SetEase(const Curve& curve) const {
    return With([&](TweenState& tween) {
        if (curve.IsEmpty()) return;
        tween.ease = Ease::Custom;
        tween.curve = curve;
    });
}

template <class Self>
Self TweenHandle<Self>::SetLoops(int count, LoopType type) const {
    return With([&](TweenState& tween) {
        // Zero rounds are taken as one; a negative count passes through and means endless.
        tween.loops = count == 0 ? 1 : count;
        tween.loopType = type;
    });
}

template <class Self>
Self TweenHandle<Self>::SetUnscaled(bool isUnscaled) const {
    return With([&](TweenState& tween) { tween.isUnscaled = isUnscaled; });
}

template <class Self>
Self TweenHandle<Self>::SetUpdate(UpdateType type) const {
    return With([&](TweenState& tween) { tween.update = type; });
}

template <class Self>
Self TweenHandle<Self>::SetTimeScale(float scale) const {
    return With([&](TweenState& tween) { tween.timeScale = scale; });
}

template <class Self>
Self TweenHandle<Self>::SetAutoKill(bool killsOnCompletion) const {
    return With([&](TweenState& tween) { tween.killsOnCompletion = killsOnCompletion; });
}

template <class Self>
Self TweenHandle<Self>::OnStart(Callback<> callback) const {
    return With([&](TweenState& tween) { tween.onStart = std::move(callback); });
}

template <class Self>
Self TweenHandle<Self>::OnUpdate(Callback<> callback) const {
    return With([&](TweenState& tween) { tween.onUpdate = std::move(callback); });
}

template <class Self>
Self TweenHandle<Self>::OnComplete(Callback<> callback) const {
    return With([&](TweenState& tween) { tween.onComplete = std::move(callback); });
}

template <class Self>
void TweenHandle<Self>::Kill(bool complete) const {
    // The local shared pointer keeps the tween in existence until the call returns, even if a
    // callback run by it drops the last other owner.
    if (const auto tween = State()) tween->Kill(complete);
}

template <class Self>
void TweenHandle<Self>::Complete(bool withCallbacks) const {
    if (const auto tween = State()) tween->Complete(withCallbacks);
}

template <class Self>
void TweenHandle<Self>::Pause() const {
    if (const auto tween = State()) tween->isPaused = true;
}

template <class Self>
void TweenHandle<Self>::Resume() const {
    if (const auto tween = State()) tween->isPaused = false;
}

template <class Self>
void TweenHandle<Self>::Restart() const {
    if (const auto tween = State()) tween->Restart();
}

template <class Self>
void TweenHandle<Self>::Goto(float seconds, bool withCallbacks) const {
    if (const auto tween = State()) tween->Goto(seconds, withCallbacks);
}

template <class Self>
bool TweenHandle<Self>::IsActive() const {
    return State() != nullptr;
}

template <class Self>
bool TweenHandle<Self>::IsPlaying() const {
    const auto tween = State();
    // A completed tween kept by SetAutoKill(false) is still active but not playing.
    return tween && !tween->isPaused && !tween->IsComplete();
}

template <class Self>
float TweenHandle<Self>::Duration() const {
    const auto tween = State();
    return tween ? float(tween->FullDuration()) : 0;
}

template <class Self>
std::shared_ptr<TweenState> TweenHandle<Self>::State() const {
    // A killed tween can still be in memory while something else holds it, so a successful lock is
    // not enough; IsAlive makes it look just like a freed one.
    auto tween = state.lock();
    return tween && tween->IsAlive() ? tween : nullptr;
}

// The template bodies are visible only here and the headers declare these instances extern, so
// another handle type needs its own line or its calls will not link.
template class TweenHandle<Tween>;
template class TweenHandle<Sequence>;

Tween Tween::SetRelative(bool isRelative) const {
    // Path and turn states read this flag once, in Begin, so setting it after the start does not
    // change their end.
    return With([&](TweenState& tween) { tween.isRelative = isRelative; });
}

Tween Tween::OnWaypointChange(Callback<int> callback) const {
    return With([&](TweenState& tween) { tween.onWaypointChange = std::move(callback); });
}

}  // namespace Inkvale
