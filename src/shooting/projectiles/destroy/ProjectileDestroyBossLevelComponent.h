#pragma once

#include "shooting/projectiles/ProjectileComponent.h"

namespace Inkvale {

enum class LevelState;

/// Makes a player's shot vanish when a friend dies in a boss level.
class ProjectileDestroyBossLevelComponent final : public ProjectileComponent {
public:
    void Initialize(Projectile* mainProjectileValue, WeaponType type) override;
    void Deinitialize() override;

private:
    void Level_OnLevelStateChanged(LevelState state);
};

}  // namespace Inkvale
