/*
 * Sets the renderer's sprite at each Initialize to whatever the subclass returns.
 */
#include "shooting/projectiles/look/ProjectileSkinComponent.h"

#include "engine/render/Sprite.h"
#include "engine/render/sprites/SpriteRenderer.h"

namespace Inkvale {

ProjectileSkinComponent::ProjectileSkinComponent(SpriteRenderer* mainRenderer) : mainRenderer(mainRenderer) {}

void ProjectileSkinComponent::Initialize(Projectile* mainProjectileValue, WeaponType type) {
    // Comes first, since the subclass's sprite lookup may read the projectile and the weapon skin.
    ProjectileComponent::Initialize(mainProjectileValue, type);
    mainRenderer->sprite = MainRendererSprite();
}

}  // namespace Inkvale
