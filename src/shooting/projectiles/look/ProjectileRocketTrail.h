#pragma once

#include "shooting/projectiles/look/ProjectileTrail.h"

namespace Inkvale {

/// The trail of a boss's rocket, in its colour.
class ProjectileRocketTrail final : public ProjectileTrail {
private:
    std::string GetTrailFxKey() const override;
};

}  // namespace Inkvale
