/*
 * Resolves the effect key when the flight is set up, but creates the effect only when the
 * projectile raises OnShouldShot, and gives it back to its pool on Deinitialize.
 */
#include "shooting/projectiles/look/ProjectileTrail.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Transform.h"
#include "foundation/effects/EffectHandler.h"
#include "presentation/effects/EffectManager.h"
#include "shooting/projectiles/Projectile.h"

namespace Inkvale {

void ProjectileTrail::Initialize(Projectile* mainProjectileValue, WeaponType type) {
    ProjectileComponent::Initialize(mainProjectileValue, type);
    mainProjectile->OnShouldShot.Add(this, &ProjectileTrail::Projectile_OnShouldShot);
    trailName = GetTrailFxKey();
}

void ProjectileTrail::Deinitialize() {
    // Done before the base call, as this line still needs mainProjectile.
    mainProjectile->OnShouldShot.RemoveAll(this);
    effectHandler.ReturnToPool();
    ProjectileComponent::Deinitialize();
}

void ProjectileTrail::Projectile_OnShouldShot() {
    if (trailName.empty()) return;
    effectHandler = EffectManager::Instance()->CreateSystem(trailName, true, mainProjectile->transform->Position(), {},
                                                            mainProjectile->Root());
    // If no effect could be made, the shot goes on without a trail.
    if (!effectHandler) return;

    // On the layer of effects it would hide the projectile that it follows.
    const Ref<Renderer> sprite = mainProjectile->ProjectileSpriteRoot()->GetComponent<Renderer>();
    // With sprite order 10 and three renderers the effect is given order 7, which leaves 7, 8 and
    // 9 for them below the sprite.
    const int rendererCount = static_cast<int>(effectHandler->ParticlesRenderers().size());
    EffectManager::Instance()->SortSystem(effectHandler, sprite->sortingLayer, sprite->sortingOrder - rendererCount);
    effectHandler->Play(true, false);
}

}  // namespace Inkvale
