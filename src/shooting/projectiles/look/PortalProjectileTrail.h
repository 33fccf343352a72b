#pragma once

#include "shooting/projectiles/look/ProjectileTrail.h"

namespace Inkvale {

/// A trail in the colour of the portal that the shot will open.
class PortalProjectileTrail final : public ProjectileTrail {
private:
    std::string GetTrailFxKey() const override;
};

}  // namespace Inkvale
