#pragma once

#include "shooting/projectiles/look/ProjectileSkinComponent.h"

namespace Inkvale {

/// The boss's rocket of the projectile's colour.
class ProjectileBossSkinComponent final : public ProjectileSkinComponent {
public:
    using ProjectileSkinComponent::ProjectileSkinComponent;

private:
    Sprite* MainRendererSprite() const override;
};

}  // namespace Inkvale
