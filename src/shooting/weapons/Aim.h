#pragma once

#include "engine/base/Math.h"

namespace Inkvale {

/// Where a shot is aimed from and which way, as the aiming drawer hands it to the weapon beside the path it drew.
struct Aim {
    /// How far along the aim a point is level with: the muzzle sits off the ray that the player aims with, which
    /// starts at the weapon's root, by as much as the weapon is drawn off it.
    float DistanceAlong(Vector2 point) const { return glm::dot(point - origin, direction); }

    /// At the weapon's root.
    Vector2 origin{0};
    /// Of length 1, or none where the finger was on the origin.
    Vector2 direction{0};
};

}  // namespace Inkvale
