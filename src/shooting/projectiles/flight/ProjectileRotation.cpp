/*
 * Turns the sprite root, not the body, on each update, from a velocity saved on the update before.
 */
#include "shooting/projectiles/flight/ProjectileRotation.h"

#include "core/lifecycle/BehaviourLifecycle.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Transform.h"
#include "shooting/projectiles/Projectile.h"

namespace Inkvale {

void ProjectileRotation::Initialize(Projectile* mainProjectileValue, WeaponType type) {
    ProjectileComponent::Initialize(mainProjectileValue, type);
    previousVelocity = mainProjectile->MainRigidbody2D()->Velocity();
    BehaviourLifecycle::OnUpdate.Add(this, &ProjectileRotation::BehaviourLifecycle_OnUpdate);
}

void ProjectileRotation::Deinitialize() {
    BehaviourLifecycle::OnUpdate.Remove(this, &ProjectileRotation::BehaviourLifecycle_OnUpdate);
    ProjectileComponent::Deinitialize();
}

void ProjectileRotation::BehaviourLifecycle_OnUpdate() {
    // The saved value is used before it is refreshed: the first update shows the velocity from
    // Initialize, the second the one read in the first. Swapping these two lines would remove the
    // lag of one frame.
    mainProjectile->ProjectileSpriteRoot()->SetRotation(RotationAboutZ(Heading(previousVelocity)));
    previousVelocity = mainProjectile->MainRigidbody2D()->Velocity();
}

}  // namespace Inkvale
