#pragma once

#include "engine/base/Event.h"
#include "shooting/projectiles/ProjectileComponent.h"

namespace Inkvale {

class LevelTarget;

/// Has the first figure that any rocket topples during this flight burnt as by a laser.
class ProjectileLaserOnExplodeComponent final : public ProjectileComponent {
public:
    explicit ProjectileLaserOnExplodeComponent(float laserDestroyDelay) : laserDestroyDelay(laserDestroyDelay) {}

    void Initialize(Projectile* mainProjectileValue, WeaponType type) override;
    void Deinitialize() override;

    /// The figure, and the delay in seconds.
    static inline Event<LevelTarget*, float> OnShouldStartLaserDestroy;

private:
    void ProjectileExplodeApplyComponent_OnLevelTargetExploded(LevelTarget* target);

    float laserDestroyDelay;
};

}  // namespace Inkvale
