#pragma once

#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "shooting/projectiles/ProjectileSettingsComponent.h"

namespace Inkvale {

/// Launches its projectile when that is fired, and then makes it known to the level.
class ProjectileShotComponent : public ProjectileSettingsComponent {
public:
    void Initialize(Projectile* mainProjectileValue, WeaponType type) override;
    void Deinitialize() override;

    static inline Event<Projectile*> OnShotProduced;

protected:
    virtual void OnTrajectoryShot(const std::vector<Vector2>& trajectory) = 0;

private:
    void Projectile_OnShouldShot(const std::vector<Vector2>& trajectory);
};

}  // namespace Inkvale
