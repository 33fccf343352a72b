/*
 * Listens to the collision notifier and filters its collisions by the kind of object hit. A hit on
 * a listed kind raises the static OnRebound event, then plays the ricochet effect and a vibration;
 * the bullet's motion is not touched here.
 */
#include "shooting/projectiles/flight/ProjectileReboundComponent.h"

#include "core/keys/EffectKeys.h"
#include "core/vibration/VibrationManager.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/scene/SceneObject.h"
#include "levels/collisions/CollidableObject.h"
#include "levels/collisions/CollisionNotifier.h"
#include "shooting/projectiles/Projectile.h"
#include "shooting/projectiles/ProjectileEffects.h"

namespace Inkvale {

ProjectileReboundComponent::ProjectileReboundComponent(CollisionNotifier* collisionNotifier,
                                                       std::vector<CollidableObjectType> typesToRebound)
    : collisionNotifier(collisionNotifier), typesToRebound(std::move(typesToRebound)) {}

void ProjectileReboundComponent::Initialize(Projectile* mainProjectileValue, WeaponType type) {
    ProjectileComponent::Initialize(mainProjectileValue, type);
    collisionNotifier->OnCustomCollisionEnter2D.Add(
        this, &ProjectileReboundComponent::CollisionNotifier_OnCustomCollisionEnter2D);
}

void ProjectileReboundComponent::Deinitialize() {
    collisionNotifier->OnCustomCollisionEnter2D.RemoveAll(this);
    ProjectileComponent::Deinitialize();
}

void ProjectileReboundComponent::CollisionNotifier_OnCustomCollisionEnter2D(SceneObject* reference,
                                                                            const Collision2D& collision) {
    const auto collidable = collision.collider->GetComponent<CollidableObject>();
    // Colliders without a CollidableObject, and kinds not on the list, end here, so an empty list
    // means no ricochet at all.
    if (!collidable || std::ranges::count(typesToRebound, collidable->Type()) == 0) return;

    OnRebound.Raise(mainProjectile);
    const auto contacts = collision.Contacts();
    // The effect sits at the first contact point, with z set to 0. A collision that reports no
    // contacts falls back to the position of reference, as there is then no first point to read.
    ProjectileEffects::PlayAt(EffectKeys::FxRicochetBullet,
                              contacts.empty() ? reference->transform->Position() : Vector3(contacts.front().point, 0));
    VibrationManager::Play(IngameVibrationType::Ricochet);
}

}  // namespace Inkvale
