/*
 * Listens on the pool's collision notifier and plays the kind's splash for a projectile that
 * enters. The base Enable has to run as well, since the handler takes the effect key from the
 * visualSettings it loads.
 */
#include "objects/liquids/LiquidProjectileEffectComponent.h"

#include "engine/physics/Collider2D.h"
#include "engine/scene/SceneObject.h"
#include "levels/collisions/CollidableObject.h"
#include "levels/collisions/CollisionNotifier.h"
#include "levels/physics/PreviousFrameRigidbody2D.h"
#include "objects/ObjectEffects.h"
#include "objects/liquids/LiquidLevelObject.h"
#include "objects/liquids/LiquidSettings.h"
#include "shooting/projectiles/Projectile.h"

namespace Inkvale {

void LiquidProjectileEffectComponent::Enable() {
    LiquidGraphicVisualComponent::Enable();
    liquid->GetCollisionNotifier()->OnCustomTriggerEnter2D.Add(
        this, &LiquidProjectileEffectComponent::Notifier_OnTriggerEnter);
}

void LiquidProjectileEffectComponent::Disable() {
    liquid->GetCollisionNotifier()->OnCustomTriggerEnter2D.RemoveAll(this);
}

void LiquidProjectileEffectComponent::Notifier_OnTriggerEnter(SceneObject*, Collider2D* other) {
    const CollidableObject* tag = other->GetComponent<CollidableObject>();
    const Projectile* projectile = tag ? tag->Owner<Projectile>() : nullptr;
    // Other objects are ignored, and so are projectiles when the pool's kind has no visual row.
    if (!projectile || !visualSettings) return;

    const PreviousFrameRigidbody2D* sampler = projectile->PreviousFrameRigidbody2D();
    // The splash is placed at the position of the projectile's sampler, not at that of the
    // collider that entered.
    ObjectEffects::PlayOnce(visualSettings->projectileCollisionEffectKey, sampler->Position());
}

}  // namespace Inkvale
