/*
 * Answers colour questions about projectiles and targets without keeping any state. A boss is
 * judged by the colour of its current stage where projectiles are concerned, other targets by
 * their own colour, and boss rockets are singled out by type.
 */
#include "shooting/ColorTypesSolutions.h"

#include "core/enums/ProjectileType.h"
#include "core/player/PlayerData.h"
#include "shooting/projectiles/Projectile.h"
#include "targets/LevelTarget.h"
#include "targets/boss/EnemyBoss.h"

namespace Inkvale {

namespace {

bool IsBossRocket(const Projectile* projectile) {
    return projectile->Type() == ProjectileType::BossRocket;
}

const EnemyBoss* AsBoss(const LevelTarget* target) {
    return dynamic_cast<const EnemyBoss*>(target);
}

}  // namespace

bool ColorTypesSolutions::ShouldHighlightLevelTarget(const LevelTarget* target, ShooterColorType shooterColorType) {
    // The inequality flips the colour test for a boss: a match gives true != true, so no
    // highlight, while a figure's match gives false != true.
    return target->IsBoss() != (target->ColorType() == shooterColorType);
}

bool ColorTypesSolutions::CanHitEnemy(const Projectile* projectile, const LevelTarget* target) {
    // Tested before the null check, so a pet rocket passes even without a target.
    if (projectile->Type() == ProjectileType::PetRocket) return true;
    if (IsBossRocket(projectile) || target == nullptr) return false;
    const EnemyBoss* boss = AsBoss(target);
    return (boss ? boss->CurrentStageColorType() : target->ColorType()) == projectile->ColorType();
}

bool ColorTypesSolutions::CanHitShooter() {
    return PlayerData::IsUaKillingShootersEnabled();
}

bool ColorTypesSolutions::ShouldSmashProjectiles(const Projectile* first, const Projectile* second) {
    return !IsBossRocket(first) && !IsBossRocket(second) && first->ColorType() != second->ColorType();
}

bool ColorTypesSolutions::ShouldExplodeProjectiles(const Projectile* first, const Projectile* second) {
    // Exactly one of the two must be a boss rocket. Smashing needs differing colours and no boss
    // rocket, so no pair gets both answers.
    return IsBossRocket(first) != IsBossRocket(second) && first->ColorType() == second->ColorType();
}

bool ColorTypesSolutions::ShouldSmashProjectile(const Projectile* mainProjectile, const LevelTarget* target) {
    if (target == nullptr) return false;
    // A boss is settled here, so the hit and type conditions below apply only to other targets.
    if (const EnemyBoss* boss = AsBoss(target)) return boss->CurrentStageColorType() != mainProjectile->ColorType();
    return !target->IsHitted() && target->Type() != LevelTargetType::Shooter && !target->IsBoss() &&
           target->ColorType() != mainProjectile->ColorType();
}

bool ColorTypesSolutions::ShouldDestroyProjectileOnCollision(const LevelTarget* target,
                                                             ShooterColorType projectileColorType) {
    // The cast of a null target gives null, which ends in false.
    const EnemyBoss* boss = AsBoss(target);
    return boss != nullptr && boss->CurrentStageColorType() == projectileColorType;
}

}  // namespace Inkvale
