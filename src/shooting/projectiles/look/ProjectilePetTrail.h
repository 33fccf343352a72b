#pragma once

#include "shooting/projectiles/look/ProjectileTrail.h"

namespace Inkvale {

/// The trail of the pet's skin.
class ProjectilePetTrail final : public ProjectileTrail {
private:
    std::string GetTrailFxKey() const override;
};

}  // namespace Inkvale
