#pragma once

#include "shooting/weapons/settings/SingleProjectileSettings.h"

namespace Inkvale {

/// The settings of the pet's rockets.
class PetRocketSettings final : public SingleProjectileSettings {
public:
    ProjectileType GetProjectileType() const override { return ProjectileType::PetRocket; }
};

}  // namespace Inkvale
