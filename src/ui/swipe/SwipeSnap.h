#pragma once

#include "engine/animation/Curve.h"
#include "engine/base/Math.h"

namespace Inkvale {

/// One frame of a snap of a swipe's content: from where it was towards a target, along an ease over `tweenTime`
/// seconds. Once the time is up and the ease has reached its end, the content stands exactly on the target, so that a
/// snap also ends at coordinates where floats cannot reach it by interpolation.
struct SwipeSnap {
    static constexpr float SameSquaredDistance = 1e-10f;

    Vector2 from{};
    Vector2 target{};
    float t = 0.0f;
    Vector2 last{};

    /// Whether the content stood on the target when the time was up: the snap is over.
    bool IsDone() const { return t >= 1.0f && DistanceSquared(last, target) < SameSquaredDistance; }
    /// The position for this frame, after which the time moves on by `deltaTime`.
    Vector2 Step(const Curve& ease, float deltaTime, float tweenTime);

    static float DistanceSquared(Vector2 a, Vector2 b) { return glm::dot(a - b, a - b); }
};

}  // namespace Inkvale
