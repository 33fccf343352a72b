#pragma once

#include "engine/base/Math.h"

namespace Inkvale {

class Transform;

/// What the solver sees of a transform: a place and a turn in the plane. The turn is that of the up axis, which a half
/// turn about y leaves alone.
struct PlanePose {
    Vector2 position;
    float angle = 0;

    static PlanePose Of(const Transform& transform);
    /// Turns a transform about the world's z until it has that angle.
    static void Turn(Transform& transform, float angle);

    void WriteTo(Transform& transform) const;
    Vector2 ToLocal(Vector2 point) const { return Rotated(point - position, -angle); }
    /// Whether the two differ by more than the rounding of a trip through a transform.
    bool IsElsewhere(const PlanePose& other) const;
    bool IsTurnedFrom(const PlanePose& other) const;
};

}  // namespace Inkvale
