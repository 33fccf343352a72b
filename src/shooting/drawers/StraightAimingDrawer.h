#pragma once

#include "shooting/drawers/ShooterAimingDrawer.h"

namespace Inkvale {

/// A drawer whose trajectory is two points. Clearing hides the aim but keeps it, so it can be fired along again.
class StraightAimingDrawer : public ShooterAimingDrawer {
public:
    /// Up, before the first aim.
    Vector2 StartDirection() const override;
    std::vector<Vector2> CurrentProjectileTrajectory() const override { return trajectory; }

protected:
    StraightAimingDrawer();

    /// Aims from the start along `CurrentDirection` for that length, and answers where the aim ends.
    Vector2 AimAlong(Vector2 startPosition, float length);

    /// The length of an aim that meets nothing.
    float rendererMagnitude;
    std::vector<Vector2> trajectory;
};

}  // namespace Inkvale
