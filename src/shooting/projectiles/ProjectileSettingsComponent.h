#pragma once

#include "shooting/projectiles/ProjectileComponent.h"

namespace Inkvale {

class WeaponSettings;

/// A behaviour that is tuned by the settings of the weapon that fired.
class ProjectileSettingsComponent : public ProjectileComponent {
public:
    void Initialize(Projectile* mainProjectileValue, WeaponType type) override;

protected:
    /// Not called for a weapon without settings, and so `settings` is never null.
    virtual void ApplySettings(WeaponSettings* settings) = 0;
};

}  // namespace Inkvale
