/*
 * Gives smash components a common frame: both contact callbacks are final and lead to one private
 * method, so a subclass steers the outcome through AllowSmash and Smash.
 */
#pragma once

#include "shooting/projectiles/ProjectileCollisionComponent.h"
#include "shooting/projectiles/smash/SmashFeedback.h"

namespace Inkvale {

/// Breaks its projectile on the contacts that a subclass allows.
class ProjectileSmashHandlerComponent : public ProjectileCollisionComponent {
public:
    using ProjectileCollisionComponent::ProjectileCollisionComponent;

    void Initialize(Projectile* mainProjectileValue, WeaponType type) override;
    void Deinitialize() override;

protected:
    // Asked first at each contact; false leaves the projectile as it is.
    virtual bool AllowSmash(CollidableObject* collidableObject) const = 0;
    // Extra work after a smash, skipped when the smash has ended the flight.
    virtual void Smash(CollidableObject* collidableObject) {}

private:
    void OnCollisionEnter(CollidableObject* collidableObject) final { SmashWithCollidableObject(collidableObject); }
    void OnTriggerEnter(CollidableObject* collidableObject) final { SmashWithCollidableObject(collidableObject); }
    void SmashWithCollidableObject(CollidableObject* collidableObject);

    SmashFeedback feedback;
};

}  // namespace Inkvale
