/*
 * Moves swipe content to a target frame by frame and answers which page an index or a flick refers
 * to. Run owns the state of one snap and passes each position from Step to the caller, one per
 * frame, until IsDone holds.
 */
#include "ui/swipe/SwipeSnap.h"

#include <algorithm>

#include "engine/base/Time.h"
#include "foundation/diagnostics/CustomDebug.h"

namespace Inkvale {

Vector2 SwipeSnap::Step(const Curve& ease, float deltaTime, float tweenTime) {
    // The ease is read before the time moves on, so the first position is the one at t = 0. With a
    // deltaTime of 0.1 and a tweenTime of 0.2, the steps read t = 0, 0.5 and 1.
    const float eased = std::clamp(ease.Evaluate(t), 0.0f, 1.0f);
    last = t >= 1.0f && eased >= 1.0f ? target : from + (target - from) * eased;
    // Without a positive tweenTime, t jumps to 1, so the next step reads the end of the ease.
    t += tweenTime > 0.0f ? deltaTime / tweenTime : 1.0f;
    return last;
}

Routine SwipeSnap::Run(Vector2 from, Vector2 target, Curve ease, float tweenTime, std::function<void(Vector2)> apply) {
    SwipeSnap snap{.from = from, .target = target, .last = from};
    while (!snap.IsDone()) {
        apply(snap.Step(ease, Time::DeltaTime(), tweenTime));
        co_await Wait::Frame();
    }
}

bool SwipeSnap::IsPage(int index, int count) {
    if (index >= 0 && index < count) return true;
    CustomDebug::LogErrorFormat("Invalid screen number '{0}'. Must be between 0 and {1}", index, count - 1);
    return false;
}

int SwipeSnap::Flicked(int current, int count, float velocity) {
    const int candidate = velocity < 0.0f ? current + 1 : current - 1;
    return candidate >= 0 && candidate < count ? candidate : current;
}

}  // namespace Inkvale
