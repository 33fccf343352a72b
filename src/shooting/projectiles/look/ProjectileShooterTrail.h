#pragma once

#include "shooting/projectiles/look/ProjectileTrail.h"

namespace Inkvale {

/// The trail of the weapon's skin.
class ProjectileShooterTrail final : public ProjectileTrail {
private:
    std::string GetTrailFxKey() const override;
};

}  // namespace Inkvale
