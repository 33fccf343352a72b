/*
 * Runs slow motion as tween sequences over the global time scale and keeps the fixed step in
 * proportion. The normal scale and step are read once, when the shared state is first made, and
 * Clear goes back to them. The ids of the sequences played are gathered in that state for Clear to
 * end them.
 */
#include "core/timers/TimeUtility.h"

#include "engine/animation/tween/Tweens.h"
#include "engine/base/ClassWide.h"
#include "engine/base/Fields.h"
#include "engine/base/Time.h"

namespace Inkvale {

namespace {

struct SlowMotionState {
    float defaultTimeScale = Time::Scale();
    float defaultFixedStep = Time::FixedDeltaTime();
    std::vector<TweenKey> handlers;
};

SlowMotionState& State() {
    return ClassWide<SlowMotionState>();
}

void ApplyTimeScale(float scale) {
    // A pause set earlier in this frame must not be overwritten by the tween's last step.
    if (Time::Scale() == 0.0f) return;
    Time::SetScale(scale);
    // With a default step of 0.02, a scale of 0.5 gives 0.01.
    Time::SetFixedDeltaTime(State().defaultFixedStep * scale);
}

}  // namespace

void SlowMotion::Fields(FieldVisitor& visit) {
    visit("timeScaleEndValue", timeScaleEndValue);
    visit("duration", duration);
    visit("delay", delay);
    visit("curve", curve);
}

void TimeUtility::Initialize() {
    // The call alone makes the state. Made first during slow motion, it would take the slowed
    // values as the defaults.
    State();
}

float TimeUtility::DefaultTimeScale() {
    return State().defaultTimeScale;
}

float TimeUtility::DefaultFixedStep() {
    return State().defaultFixedStep;
}

void TimeUtility::PlaySlowmoSequence(std::span<const SlowMotion> motions, TweenKey id, Callback<> onComplete) {
    const Sequence sequence = Tweens::NewSequence();
    for (const SlowMotion& motion : motions) {
        sequence.Append(Tweens::ToFloat(&Time::Scale, motion.timeScaleEndValue, motion.duration, &ApplyTimeScale)
                            .SetDelay(motion.delay)
                            .SetEase(motion.curve));
    }
    sequence.SetId(id).OnComplete(std::move(onComplete));
    // Stays listed until Clear, even after the sequence has ended.
    State().handlers.push_back(id);
}

void TimeUtility::Clear() {
    // Taken out first: a sequence's callback calls this again.
    for (const TweenKey& id : std::exchange(State().handlers, {})) Tweens::Kill(id, true);
    // After the kills, since completing a sequence may still set the scale. A scale of zero is a
    // pause and is left as it is.
    if (Time::Scale() > 0.0f) Time::SetScale(State().defaultTimeScale);
    Time::SetFixedDeltaTime(State().defaultFixedStep);
}

}  // namespace Inkvale
