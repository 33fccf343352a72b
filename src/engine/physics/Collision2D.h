#pragma once

#include <array>
#include <span>

#include "engine/base/Math.h"

namespace Inkvale {

class Collider2D;

struct ContactPoint2D {
    Vector2 point;
    /// Points from the other collider towards the listener's own.
    Vector2 normal;
};

/// Two solid colliders beginning or ceasing to touch, as one of them sees it. It is valid during the call only.
struct Collision2D {
    /// The other collider; never null. Its `sceneObject` is the object that was hit.
    Collider2D* collider = nullptr;
    Collider2D* ownCollider = nullptr;
    /// The other's velocity minus the own, before the impact was resolved. Zero on exit.
    Vector2 relativeVelocity;
    std::array<ContactPoint2D, 2> points;
    int pointCount = 0;

    /// Empty on exit.
    std::span<const ContactPoint2D> Contacts() const { return std::span(points).first(pointCount); }
};

}  // namespace Inkvale
