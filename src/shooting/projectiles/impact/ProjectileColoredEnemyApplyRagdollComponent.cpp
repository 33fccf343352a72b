/*
 * Narrows the inherited hit rule by colour: the base check runs first, and only a figure that
 * passes it is put to ColorTypesSolutions.
 */
#include "shooting/projectiles/impact/ProjectileColoredEnemyApplyRagdollComponent.h"

#include "shooting/ColorTypesSolutions.h"

namespace Inkvale {

bool ProjectileColoredEnemyApplyRagdollComponent::CanHitTarget(const LevelTarget& levelTarget,
                                                               CollidableObjectType type) const {
    return ProjectileEnemyApplyRagdollComponent::CanHitTarget(levelTarget, type) &&
           ColorTypesSolutions::CanHitEnemy(mainProjectile, &levelTarget);
}

}  // namespace Inkvale
