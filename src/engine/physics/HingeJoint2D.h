#pragma once

#include <optional>

#include "engine/physics/Joint2D.h"

namespace Inkvale {

/// Lets its body turn about the anchor, freely or within limits.
class HingeJoint2D final : public Joint2D {
public:
    void Fields(FieldVisitor& visit) override;

    /// Degrees that its body may turn against the connected one, from the pose in which they were joined.
    void SetLimits(float min, float max);
    /// The torque with which the hinge resists turning; it lets a chain or a ragdoll come to rest.
    void SetFriction(float torque);

private:
    b2Joint* Create(const Ends& ends) override;

    std::optional<Vector2> limits;
    float friction = 0;
};

}  // namespace Inkvale
