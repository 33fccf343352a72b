#include "ui/swipe/SwipeSnap.h"

#include <algorithm>

namespace Inkvale {

Vector2 SwipeSnap::Step(const Curve& ease, float deltaTime, float tweenTime) {
    const float eased = std::clamp(ease.Evaluate(t), 0.0f, 1.0f);
    last = t >= 1.0f && eased >= 1.0f ? target : from + (target - from) * eased;
    t += tweenTime > 0.0f ? deltaTime / tweenTime : 1.0f;
    return last;
}

}  // namespace Inkvale
