#include "shooting/projectiles/ProjectileCollisionComponent.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "levels/collisions/CollidableObject.h"
#include "levels/collisions/CollisionNotifier.h"

namespace Inkvale {

ProjectileCollisionComponent::ProjectileCollisionComponent(CollisionNotifier* projectileCollisionNotifier)
    : projectileCollisionNotifier(projectileCollisionNotifier) {}

void ProjectileCollisionComponent::Initialize(Projectile* mainProjectileValue, WeaponType type) {
    ProjectileComponent::Initialize(mainProjectileValue, type);
    projectileCollisionNotifier->OnCustomTriggerEnter2D.Add(
        this, &ProjectileCollisionComponent::CollisionNotifier_OnCustomTriggerEnter2D);
    projectileCollisionNotifier->OnCustomCollisionEnter2D.Add(
        this, &ProjectileCollisionComponent::CollisionNotifier_OnCustomCollisionEnter2D);
}

void ProjectileCollisionComponent::Deinitialize() {
    StopCheckCollisions();
    ProjectileComponent::Deinitialize();
}

void ProjectileCollisionComponent::StopCheckCollisions() {
    projectileCollisionNotifier->OnCustomTriggerEnter2D.Remove(
        this, &ProjectileCollisionComponent::CollisionNotifier_OnCustomTriggerEnter2D);
    projectileCollisionNotifier->OnCustomCollisionEnter2D.Remove(
        this, &ProjectileCollisionComponent::CollisionNotifier_OnCustomCollisionEnter2D);
}

void ProjectileCollisionComponent::CollisionNotifier_OnCustomTriggerEnter2D(SceneObject*, Collider2D* other) {
    if (IsFlightOver()) return;
    if (const auto collidable = other->GetComponent<CollidableObject>()) OnTriggerEnter(collidable);
}

void ProjectileCollisionComponent::CollisionNotifier_OnCustomCollisionEnter2D(SceneObject*,
                                                                              const Collision2D& collision) {
    if (IsFlightOver()) return;
    if (const auto collidable = collision.collider->GetComponent<CollidableObject>()) OnCollisionEnter(collidable);
}

}  // namespace Inkvale
