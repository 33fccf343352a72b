#pragma once

#include "shooting/projectiles/ProjectileSettingsComponent.h"

namespace Inkvale {

/// Destroys its projectile once the weapon's lifetime has passed since the shot.
class ProjectileDestroyAfterShotComponent final : public ProjectileSettingsComponent {
public:
    void Initialize(Projectile* mainProjectileValue, WeaponType type) override;
    void Deinitialize() override;

private:
    void ApplySettings(WeaponSettings* settings) override;
    void Projectile_OnShouldShot();

    float delay = 0;
};

}  // namespace Inkvale
