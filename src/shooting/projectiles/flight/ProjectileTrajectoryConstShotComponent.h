#pragma once

#include "engine/animation/tween/Tween.h"
#include "shooting/projectiles/flight/ProjectileShotComponent.h"

namespace Inkvale {

/// Carries its projectile through every point of a path at constant speed, nose first. From the last point it flies on
/// by itself; a break or a stop takes it off the path for good.
class ProjectileTrajectoryConstShotComponent final : public ProjectileShotComponent {
public:
    void Initialize(Projectile* mainProjectileValue, WeaponType type) override;
    void Deinitialize() override;

private:
    void ApplySettings(WeaponSettings* settings) override;
    void OnTrajectoryShot(const std::vector<Vector2>& points) override;
    void OnWaypointChange(int index);
    void TurnTo(float heading);
    void StopProjectile(Projectile* projectile);
    void KillTweens();

    float speed = 0;
    float smoothDuration = 0;
    std::vector<Vector2> trajectory;
    Tween turn;
};

}  // namespace Inkvale
