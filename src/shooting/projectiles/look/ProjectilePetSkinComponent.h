#pragma once

#include "shooting/projectiles/look/ProjectileSkinComponent.h"

namespace Inkvale {

/// The projectile of the pet's skin.
class ProjectilePetSkinComponent final : public ProjectileSkinComponent {
public:
    using ProjectileSkinComponent::ProjectileSkinComponent;

private:
    Sprite* MainRendererSprite() const override;
};

}  // namespace Inkvale
