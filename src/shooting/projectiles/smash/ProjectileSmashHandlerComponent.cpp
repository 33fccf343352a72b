/*
 * Leads each contact down one path: ask the subclass, play the feedback, smash the projectile,
 * apply the physics and call the subclass's hook. The smash may end the flight, and then the last
 * two steps are left out.
 */
#include "shooting/projectiles/smash/ProjectileSmashHandlerComponent.h"

#include "engine/animation/tween/Tweens.h"
#include "engine/scene/Transform.h"
#include "levels/collisions/CollidableObject.h"
#include "levels/physics/PhysicsSolutions.h"
#include "shooting/projectiles/Projectile.h"

namespace Inkvale {

void ProjectileSmashHandlerComponent::Initialize(Projectile* mainProjectileValue, WeaponType type) {
    ProjectileCollisionComponent::Initialize(mainProjectileValue, type);
    // Built anew for each flight, so that it matches the weapon skin of that flight.
    feedback = SmashFeedback(CurrentWeaponSkin());
}

void ProjectileSmashHandlerComponent::Deinitialize() {
    Tweens::Kill(mainProjectile);
    ProjectileCollisionComponent::Deinitialize();
}

void ProjectileSmashHandlerComponent::SmashWithCollidableObject(CollidableObject* collidableObject) {
    if (!AllowSmash(collidableObject)) return;
    // Played before the smash, since that call may end the flight.
    feedback.Play(*mainProjectile);
    mainProjectile->Smash(collidableObject);
    if (IsFlightOver()) return;
    // The call above has applied these once already; the rows of every kind but the wall are tuned for twice.
    PhysicsSolutions::ApplySmashSettings(mainProjectile, collidableObject->transform->Position(),
                                         collidableObject->Type());
    Smash(collidableObject);
}

}  // namespace Inkvale
