#pragma once

#include "shooting/projectiles/ProjectileComponent.h"

namespace Inkvale {

class Sprite;
class SpriteRenderer;

/// Chooses the projectile's sprite when its flight begins.
class ProjectileSkinComponent : public ProjectileComponent {
public:
    explicit ProjectileSkinComponent(SpriteRenderer* mainRenderer);

    void Initialize(Projectile* mainProjectileValue, WeaponType type) override;

protected:
    /// May be null.
    virtual Sprite* MainRendererSprite() const = 0;

private:
    Ref<SpriteRenderer> mainRenderer;
};

}  // namespace Inkvale
