/*
 * Listens to the shooter's aim from `StartGame` to `Deinitialize` and casts a ray along it. What
 * the ray hits decides which figure, if any, is reported.
 */
#include "shooting/shooter/ShooterEnemyAiming.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "levels/collisions/CollidableObject.h"
#include "levels/collisions/CollidableObjectType.h"
#include "shooting/shooter/Shooter.h"
#include "targets/LevelTarget.h"

namespace Inkvale {

void ShooterEnemyAiming::StartGame() {
    shooter->OnAiming.Add(this, &ShooterEnemyAiming::Shooter_OnAiming);
}

void ShooterEnemyAiming::Deinitialize() {
    shooter->OnAiming.RemoveAll(this);
}

void ShooterEnemyAiming::Shooter_OnAiming(Vector2 start, Vector2 direction) {
    const auto hit = Physics2D::Raycast(start, direction);
    const Ref<CollidableObject> collidable = hit ? hit->collider->GetComponent<CollidableObject>() : nullptr;
    const bool isLimb = collidable && collidable->Type() == CollidableObjectType::EnemyTrigger;
    // Raised for every aim, with null too, so that listeners also learn when the ray has left a
    // figure.
    OnAimAtEnemy.Raise(isLimb ? collidable->Owner<LevelTarget>() : nullptr);
}

}  // namespace Inkvale
