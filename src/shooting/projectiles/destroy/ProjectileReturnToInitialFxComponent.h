#pragma once

#include <string_view>

#include "shooting/projectiles/ProjectileComponent.h"

namespace Inkvale {

enum class LevelState;

/// Plays an effect on its projectile when a new stroke resets the level.
class ProjectileReturnToInitialFxComponent : public ProjectileComponent {
public:
    void Initialize(Projectile* mainProjectileValue, WeaponType type) override;
    void Deinitialize() override;

protected:
    virtual std::string_view FxKey() const = 0;

private:
    void Level_OnLevelStateChanged(LevelState state);
};

}  // namespace Inkvale
