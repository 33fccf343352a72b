/*
 * Connects a projectile behaviour to a collision relay for one flight and passes what it meets to
 * the virtual handlers. Both relay methods ask `IsFlightOver` first, because a hit can still
 * arrive in the same raise that ended the flight.
 */
#include "shooting/projectiles/ProjectileCollisionComponent.h"

namespace Inkvale {

void ProjectileCollisionComponent::Initialize(Projectile* mainProjectileValue, WeaponType type) {
    ProjectileComponent::Initialize(mainProjectileValue, type);
    // Listening starts after the base has stored the projectile, so a handler can use it from the
    // first hit.
    projectileCollisionNotifier.Listen(this, &ProjectileCollisionComponent::Relay_OnTriggerEnter,
                                       &ProjectileCollisionComponent::Relay_OnCollisionEnter);
}

void ProjectileCollisionComponent::Deinitialize() {
    StopCheckCollisions();
    ProjectileComponent::Deinitialize();
}

void ProjectileCollisionComponent::Relay_OnTriggerEnter(CollidableObject* collidableObject) {
    if (!IsFlightOver()) OnTriggerEnter(collidableObject);
}

void ProjectileCollisionComponent::Relay_OnCollisionEnter(CollidableObject* collidableObject) {
    if (!IsFlightOver()) OnCollisionEnter(collidableObject);
}

}  // namespace Inkvale
