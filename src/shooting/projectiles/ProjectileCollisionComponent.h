#pragma once

#include "shooting/projectiles/ProjectileComponent.h"
#include "shooting/projectiles/ProjectileRelay.h"

namespace Inkvale {

/// A behaviour that hears what tagged colliders one of the projectile's relays meets, until the flight is over.
class ProjectileCollisionComponent : public ProjectileComponent {
public:
    explicit ProjectileCollisionComponent(CollisionNotifier* projectileCollisionNotifier)
        : projectileCollisionNotifier(projectileCollisionNotifier) {}

    void Initialize(Projectile* mainProjectileValue, WeaponType type) override;
    void Deinitialize() override;

protected:
    virtual void OnCollisionEnter(CollidableObject* collidableObject) {}
    virtual void OnTriggerEnter(CollidableObject* collidableObject) {}
    void StopCheckCollisions() { projectileCollisionNotifier.Stop(this); }

    ProjectileRelay projectileCollisionNotifier;

private:
    void Relay_OnTriggerEnter(CollidableObject* collidableObject);
    void Relay_OnCollisionEnter(CollidableObject* collidableObject);
};

}  // namespace Inkvale
