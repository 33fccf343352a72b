/*
 * Decides when a projectile may knock down a shooter, with separate rules for one of its own
 * colour and one of another. Two flags are gathered along the way: one is set by a scheduled delay
 * that starts at Initialize, the other when the projectile first leaves a shooter of its own
 * colour.
 */
#include "shooting/projectiles/impact/ProjectileShooterApplyRagdollComponent.h"

#include "core/settings/IngameData.h"
#include "core/settings/ShooterSettings.h"
#include "engine/physics/Collider2D.h"
#include "foundation/scheduling/Scheduler.h"
#include "levels/collisions/CollidableObject.h"
#include "levels/collisions/CollisionNotifier.h"
#include "shooting/ColorTypesSolutions.h"
#include "shooting/projectiles/Projectile.h"
#include "targets/LevelTarget.h"

namespace Inkvale {

void ProjectileShooterApplyRagdollComponent::Initialize(Projectile* mainProjectileValue, WeaponType type) {
    ProjectileApplyRagdollComponent::Initialize(mainProjectileValue, type);
    projectileCollisionNotifier.Notifier()->OnCustomTriggerExit2D.Add(
        this, &ProjectileShooterApplyRagdollComponent::CollisionNotifier_OnCustomTriggerExit2D);
    Scheduler::Instance()->CallMethodWithDelay(
        this, [this] { isMinTimeForSelfCollisionPassed = true; },
        IngameData::Settings().shooter->collision.delayToSelfKillAllow);
}

void ProjectileShooterApplyRagdollComponent::Deinitialize() {
    // Cancels the delayed flag, whose callback writes to this.
    Scheduler::Instance()->UnscheduleAllMethodForTarget(this);
    projectileCollisionNotifier.Notifier()->OnCustomTriggerExit2D.RemoveAll(this);
    ProjectileApplyRagdollComponent::Deinitialize();
}

bool ProjectileShooterApplyRagdollComponent::CanHitTarget(const LevelTarget& levelTarget,
                                                          CollidableObjectType type) const {
    // Unlike the rule for other figures, a touch on EnemyTrigger does not count here.
    if (type != CollidableObjectType::EnemyStand || levelTarget.Type() != LevelTargetType::Shooter) return false;
    return levelTarget.ColorType() == mainProjectile->ColorType() ? AllowSelfColorCollision()
                                                                  : ColorTypesSolutions::CanHitShooter();
}

void ProjectileShooterApplyRagdollComponent::CollisionNotifier_OnCustomTriggerExit2D(SceneObject*, Collider2D* other) {
    const auto collidable = other->GetComponent<CollidableObject>();
    const auto target = collidable ? collidable->Owner<LevelTarget>() : nullptr;
    // The shooter is matched by type and colour, not by identity, so leaving any shooter of the
    // projectile's colour counts.
    if (!target || target->Type() != LevelTargetType::Shooter || target->ColorType() != mainProjectile->ColorType())
        return;
    isProjectileExitFromShooter = true;
    // One exit is enough to set the flag, so the handler takes itself off and later exits are no
    // longer heard.
    projectileCollisionNotifier.Notifier()->OnCustomTriggerExit2D.RemoveAll(this);
}

}  // namespace Inkvale
