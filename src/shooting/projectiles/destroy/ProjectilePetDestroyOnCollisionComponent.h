#pragma once

#include "shooting/projectiles/destroy/ProjectileDestroyOnCollisionComponent.h"

namespace Inkvale {

/// Destroys a pet's rocket with the effect of the pet's skin.
class ProjectilePetDestroyOnCollisionComponent final : public ProjectileDestroyOnCollisionComponent {
public:
    using ProjectileDestroyOnCollisionComponent::ProjectileDestroyOnCollisionComponent;

private:
    std::string EffectKeyOnDestroy() const override;
    std::vector<std::string> SoundsEffectKeyOnDestroy() const override;
};

}  // namespace Inkvale
