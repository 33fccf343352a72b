#pragma once

#include "shooting/projectiles/flight/ProjectileShotComponent.h"

namespace Inkvale {

/// Sends its projectile off in a straight line, in the direction from the trajectory's first point to its last.
class ProjectileConstShotComponent final : public ProjectileShotComponent {
private:
    void ApplySettings(WeaponSettings* settings) override;
    void OnTrajectoryShot(const std::vector<Vector2>& trajectory) override;

    float projectileSpeed = 0;
};

}  // namespace Inkvale
