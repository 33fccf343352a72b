#pragma once

#include <functional>

#include "engine/animation/Curve.h"
#include "engine/base/Math.h"
#include "engine/base/Routine.h"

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

    /// A whole snap: gives `apply` each frame's position from `from` on, and ends once the content stands on
    /// `target`.
    static Routine Run(Vector2 from, Vector2 target, Curve ease, float tweenTime, std::function<void(Vector2)> apply);
    /// Whether a swipe of `count` pages has a page `index`; a fault in the log where it has not.
    static bool IsPage(int index, int count);
    /// The page that a flick at that velocity along the swipe's axis leads to from `current`, or `current` where
    /// there is none beyond: a flick towards the start moves on to the next page.
    static int Flicked(int current, int count, float velocity);
};

}  // namespace Inkvale
