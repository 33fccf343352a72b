#pragma once

#include <optional>

#include "shooting/drawers/ShooterAimingDrawer.h"

namespace Inkvale {

/// A drawer that aims straight, its trajectory the ray that it shows. Clearing hides the aim but keeps it, so it can be
/// fired along again.
class StraightAimingDrawer : public ShooterAimingDrawer {
public:
    /// Up, before the first aim.
    Vector2 StartDirection() const override;
    std::vector<Vector2> CurrentProjectileTrajectory() const override { return trajectory; }
    /// From the start along `CurrentDirection`, as last aimed.
    Aim CurrentAim() const override { return aim.value_or(Aim{}); }

protected:
    StraightAimingDrawer();

    /// Aims from the start along `CurrentDirection` for that length, and answers where the aim ends.
    Vector2 AimAlong(Vector2 startPosition, float length);

    /// The length of an aim that meets nothing.
    float rendererMagnitude;
    std::vector<Vector2> trajectory;

private:
    /// None before the first aim.
    std::optional<Aim> aim;
};

}  // namespace Inkvale
