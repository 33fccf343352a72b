#pragma once

#include "shooting/weapons/settings/SniperSettings.h"

namespace Inkvale {

/// The settings of a boss's rockets, which fly a path as arrows do.
class BossLauncherSettings final : public SniperSettings {
public:
    ProjectileType GetProjectileType() const override { return ProjectileType::BossRocket; }
};

}  // namespace Inkvale
