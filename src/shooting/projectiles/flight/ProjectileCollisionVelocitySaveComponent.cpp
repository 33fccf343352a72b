/*
 * Restores a bullet's speed after a collision while keeping the direction that the physics step
 * gave it. A sampler of the body's earlier velocity is started by the shot, not by Initialize, and
 * the collision handler reads it to rescale the current velocity.
 */
#include "shooting/projectiles/flight/ProjectileCollisionVelocitySaveComponent.h"

#include "engine/physics/Rigidbody2D.h"
#include "levels/collisions/CollisionNotifier.h"
#include "shooting/projectiles/Projectile.h"
#include "shooting/projectiles/flight/ProjectileShotComponent.h"

namespace Inkvale {

ProjectileCollisionVelocitySaveComponent::ProjectileCollisionVelocitySaveComponent(CollisionNotifier* collisionNotifier,
                                                                                   Rigidbody2D* targetRigidbody)
    : collisionNotifier(collisionNotifier), targetRigidbody(targetRigidbody), previousFrameRigidbody(targetRigidbody) {}

void ProjectileCollisionVelocitySaveComponent::Initialize(Projectile* mainProjectileValue, WeaponType type) {
    ProjectileComponent::Initialize(mainProjectileValue, type);
    collisionNotifier->OnCustomCollisionEnter2D.Add(
        this, &ProjectileCollisionVelocitySaveComponent::CollisionNotifier_OnCustomCollisionEnter2D);
    ProjectileShotComponent::OnShotProduced.Add(
        this, &ProjectileCollisionVelocitySaveComponent::ProjectileShotComponent_OnShotProduced);
}

void ProjectileCollisionVelocitySaveComponent::Deinitialize() {
    collisionNotifier->OnCustomCollisionEnter2D.RemoveAll(this);
    ProjectileShotComponent::OnShotProduced.RemoveAll(this);
    previousFrameRigidbody.Deinitialize();
    ProjectileComponent::Deinitialize();
}

void ProjectileCollisionVelocitySaveComponent::ProjectileShotComponent_OnShotProduced(Projectile* projectile) {
    // OnShotProduced is static and reports other projectiles' shots too, so the sampler must start
    // for this one alone.
    if (projectile == mainProjectile) previousFrameRigidbody.Initialize();
}

void ProjectileCollisionVelocitySaveComponent::CollisionNotifier_OnCustomCollisionEnter2D() {
    // Direction comes from the velocity after the bounce, length from the sample before it: with
    // (10, 0) before and (-3, 4) after, the unit vector (-0.6, 0.8) times 10 gives (-6, 8).
    targetRigidbody->SetVelocity(Normalized(targetRigidbody->Velocity()) *
                                 glm::length(previousFrameRigidbody.Velocity()));
}

}  // namespace Inkvale
