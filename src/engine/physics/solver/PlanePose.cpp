/*
 * Reads a place and an angle in the plane off a 3D transform, writes them back, and compares two
 * such poses with a small tolerance.
 */
#include "engine/physics/solver/PlanePose.h"

#include "engine/scene/Transform.h"

namespace Inkvale {

PlanePose PlanePose::Of(const Transform& transform) {
    const Vector3 up = transform.Up();
    return {transform.Position(), Heading({up.y, -up.x})};
}

void PlanePose::Turn(Transform& transform, float angle) {
    const float turn = DeltaAngle(Of(transform).angle, angle);
    // Multiplied from the left, the turn is about the world's z, whatever way the transform
    // already faces.
    if (turn != 0) transform.SetRotation(RotationAboutZ(turn) * transform.Rotation());
}

void PlanePose::WriteTo(Transform& transform) const {
    Turn(transform, angle);
    transform.SetPosition(position);
}

bool PlanePose::IsElsewhere(const PlanePose& other) const {
    return glm::distance(position, other.position) > 1e-4f;
}

bool PlanePose::IsTurnedFrom(const PlanePose& other) const {
    return std::abs(DeltaAngle(angle, other.angle)) > 1e-3f;
}

}  // namespace Inkvale
