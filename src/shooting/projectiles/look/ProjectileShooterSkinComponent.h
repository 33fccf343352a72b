#pragma once

#include "shooting/projectiles/look/ProjectileSkinComponent.h"

namespace Inkvale {

/// The projectile of the weapon's skin, in the shooter's colour.
class ProjectileShooterSkinComponent final : public ProjectileSkinComponent {
public:
    using ProjectileSkinComponent::ProjectileSkinComponent;

private:
    Sprite* MainRendererSprite() const override;
};

}  // namespace Inkvale
