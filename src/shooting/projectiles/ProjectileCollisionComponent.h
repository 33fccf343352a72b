#pragma once

#include "shooting/projectiles/ProjectileComponent.h"

namespace Inkvale {

class CollidableObject;
class Collider2D;
class CollisionNotifier;
class SceneObject;
struct Collision2D;

/// A behaviour that hears what tagged colliders one of the projectile's relays meets, until the flight is over.
class ProjectileCollisionComponent : public ProjectileComponent {
public:
    explicit ProjectileCollisionComponent(CollisionNotifier* projectileCollisionNotifier);

    void Initialize(Projectile* mainProjectileValue, WeaponType type) override;
    void Deinitialize() override;

protected:
    virtual void OnCollisionEnter(CollidableObject* collidableObject) {}
    virtual void OnTriggerEnter(CollidableObject* collidableObject) {}
    void StopCheckCollisions();

    Ref<CollisionNotifier> projectileCollisionNotifier;

private:
    void CollisionNotifier_OnCustomTriggerEnter2D(SceneObject* reference, Collider2D* other);
    void CollisionNotifier_OnCustomCollisionEnter2D(SceneObject* reference, const Collision2D& collision);
};

}  // namespace Inkvale
