/*
 * Builds tweens from getters and setters, and applies operations to the live ones that a key
 * matches. The overloads with a fixed start wrap it in a getter, so both kinds end in
 * ValueState::Start, with an empty subject because a plain setter names no object. The functions
 * for keys and for all tweens go through TweenList::ForEach, which passes over nested tweens.
 */
#include "engine/animation/tween/Tweens.h"

#include "engine/animation/tween/SequenceState.h"
#include "engine/animation/tween/TweenList.h"
#include "engine/animation/tween/ValueState.h"

namespace Inkvale::Tweens {

Tween ToFloat(float from, float to, float seconds, Callback<float> setter) {
    return ToFloat([from] { return from; }, to, seconds, std::move(setter));
}

Tween ToInt(int from, int to, float seconds, Callback<int> setter) {
    // Tweens a share from 0 to 1 and works out the integer from it: from 10 to 20, a share of 0.26
    // gives 10 + 3 = 13. The difference is taken in double, since that of two distant ints could
    // overflow.
    return ToFloat(0, 1, seconds, [=](float share) { setter(int(from + std::llrint((double(to) - from) * share))); });
}

Tween ToVector(Vector3 from, Vector3 to, float seconds, Callback<Vector3> setter) {
    return ToVector([from] { return from; }, to, seconds, std::move(setter));
}

Tween ToColor(Color from, Color to, float seconds, Callback<Color> setter) {
    return ToColor([from] { return from; }, to, seconds, std::move(setter));
}

Tween ToFloat(std::function<float()> getter, float to, float seconds, Callback<float> setter) {
    return ValueState::Start({}, std::move(getter), std::move(setter), to, seconds);
}

Tween ToVector(std::function<Vector3()> getter, Vector3 to, float seconds, Callback<Vector3> setter) {
    return ValueState::Start({}, std::move(getter), std::move(setter), to, seconds);
}

Tween ToColor(std::function<Color()> getter, Color to, float seconds, Callback<Color> setter) {
    return ValueState::Start({}, std::move(getter), std::move(setter), to, seconds);
}

Sequence NewSequence() {
    return Sequence(TweenList::Get().Add(std::make_shared<SequenceState>()));
}

Tween DelayedCall(float seconds, Callback<> callback, bool isUnscaled) {
    // A sequence with nothing in it but time; the callback is its completion. Killing it early
    // therefore drops the call, unless the kill also completes it.
    return NewSequence().AppendInterval(seconds).SetUnscaled(isUnscaled).OnComplete(std::move(callback));
}

void Kill(const TweenKey& key, bool complete) {
    // Kill only marks the tween, so the list doesn't shrink during the visit.
    TweenList::Get().ForEach(key, [&](TweenState& tween) { tween.Kill(complete); });
}

void Complete(const TweenKey& key, bool withCallbacks) {
    // Endless tweens are left running, as they have no end to go to.
    TweenList::Get().ForEach(key, [&](TweenState& tween) { tween.Complete(withCallbacks); });
}

void Pause(const TweenKey& key) {
    // Only Advance heeds the pause; Complete still takes a paused tween to its end.
    TweenList::Get().ForEach(key, [](TweenState& tween) { tween.isPaused = true; });
}

void Resume(const TweenKey& key) {
    TweenList::Get().ForEach(key, [](TweenState& tween) { tween.isPaused = false; });
}

void MultiplyTimeScale(const TweenKey& key, float factor) {
    // Factors pile up, so a factor of 2 is undone by one of 0.5.
    TweenList::Get().ForEach(key, [&](TweenState& tween) { tween.timeScale *= factor; });
}

bool IsTweening(const TweenKey& key) {
    bool isFound = false;
    // A tween that isn't killed on completion stays alive and still matches its key, but no longer
    // counts as tweening. Count does include it.
    TweenList::Get().ForEach(key, [&](TweenState& tween) { isFound |= !tween.IsComplete(); });
    return isFound;
}

void KillAll(bool complete) {
    TweenList::Get().ForEach([&](TweenState& tween) { tween.Kill(complete); });
}

void CompleteAll(bool withCallbacks) {
    TweenList::Get().ForEach([&](TweenState& tween) { tween.Complete(withCallbacks); });
}

void PauseAll() {
    TweenList::Get().ForEach([](TweenState& tween) { tween.isPaused = true; });
}

void ResumeAll() {
    TweenList::Get().ForEach([](TweenState& tween) { tween.isPaused = false; });
}

std::size_t Count() {
    std::size_t count = 0;
    TweenList::Get().ForEach([&](TweenState&) { ++count; });
    return count;
}

}  // namespace Inkvale::Tweens
