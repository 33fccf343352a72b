#pragma once

#include "shooting/projectiles/ProjectileSettingsComponent.h"

namespace Inkvale {

/// Gives the projectile's body the weapon's friction and bounciness.
class ProjectilePhysicsMaterialComponent final : public ProjectileSettingsComponent {
private:
    void ApplySettings(WeaponSettings* settings) override;
};

}  // namespace Inkvale
