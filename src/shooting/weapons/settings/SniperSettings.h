#pragma once

#include "shooting/weapons/settings/SingleProjectileSettings.h"

namespace Inkvale {

/// The settings of the bow of the drawing mode.
class SniperSettings : public SingleProjectileSettings {
public:
    ProjectileType GetProjectileType() const override { return ProjectileType::Arrow; }
};

}  // namespace Inkvale
