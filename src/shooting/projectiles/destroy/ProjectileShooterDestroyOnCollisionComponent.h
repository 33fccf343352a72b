#pragma once

#include "shooting/projectiles/destroy/ProjectileDestroyOnCollisionComponent.h"

namespace Inkvale {

/// Destroys a player's shot with the effect and sounds of the weapon's skin.
class ProjectileShooterDestroyOnCollisionComponent final : public ProjectileDestroyOnCollisionComponent {
public:
    using ProjectileDestroyOnCollisionComponent::ProjectileDestroyOnCollisionComponent;

private:
    std::string EffectKeyOnDestroy() const override;
    std::vector<std::string> SoundsEffectKeyOnDestroy() const override;
};

}  // namespace Inkvale
