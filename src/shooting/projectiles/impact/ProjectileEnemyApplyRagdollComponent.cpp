/*
 * Accepts a touch only on the kinds EnemyStand and EnemyTrigger, and then only if the figure's
 * type is not Shooter.
 */
#include "shooting/projectiles/impact/ProjectileEnemyApplyRagdollComponent.h"

#include "targets/LevelTarget.h"

namespace Inkvale {

bool ProjectileEnemyApplyRagdollComponent::CanHitTarget(const LevelTarget& levelTarget,
                                                        CollidableObjectType type) const {
    return (type == CollidableObjectType::EnemyStand || type == CollidableObjectType::EnemyTrigger) &&
           levelTarget.Type() != LevelTargetType::Shooter;
}

}  // namespace Inkvale
