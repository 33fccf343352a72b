/*
 * Turns a boss's events into animations. Coming and leaving play on `MoveAnimationIndex`, shots
 * and destroyed projectiles on `FaceIndex`, so a face animation does not replace the movement. The
 * handlers are attached in `Enable` and taken off in `Disable`; the rocket and explosion events
 * are static, while the come and leave events belong to the boss itself.
 */
#include "targets/animation/BossAnimation.h"

#include "core/enums/ProjectileType.h"
#include "foundation/diagnostics/CustomDebug.h"
#include "levels/collisions/CollidableObject.h"
#include "levels/collisions/CollidableObjectType.h"
#include "levels/extensions/LevelTargetTypeExtension.h"
#include "shooting/projectiles/Projectile.h"
#include "shooting/projectiles/explode/ProjectileExplodeApplyComponent.h"
#include "shooting/projectiles/explode/ProjectileExplodeOnCollisionComponent.h"
#include "targets/LevelTarget.h"
#include "targets/animation/BossEnemyAnimationNames.h"
#include "targets/boss/EnemyBoss.h"
#include "targets/boss/rockets/LevelTargetRocketLaunchComponent.h"

namespace Inkvale {

void BossAnimation::Enable() {
    BossAnimationBase::Enable();
    // Static events reach every enabled listener, whichever object raised them, so each one added
    // here needs its removal in `Disable`.
    LevelTargetRocketLaunchComponent::OnRocketsLaunched.Add(this, &BossAnimation::Launch_OnRocketsLaunched);
    ProjectileExplodeOnCollisionComponent::OnShouldExplode.Add(this, &BossAnimation::Projectile_OnShouldExplode);
    ProjectileExplodeApplyComponent::OnLevelTargetExploded.Add(this, &BossAnimation::Projectile_OnLevelTargetExploded);
    if (auto* boss = RequireBoss<EnemyBoss>()) {
        boss->OnStartCome.Add(this, &BossAnimation::PlayComeAnimation);
        boss->OnStartLeave.Add(this, &BossAnimation::PlayLeaveAnimation);
    }
}

void BossAnimation::Disable() {
    LevelTargetRocketLaunchComponent::OnRocketsLaunched.RemoveAll(this);
    ProjectileExplodeOnCollisionComponent::OnShouldExplode.RemoveAll(this);
    ProjectileExplodeApplyComponent::OnLevelTargetExploded.RemoveAll(this);
    // Here the cast may fail quietly: if the figure is no `EnemyBoss`, there is nothing to remove.
    if (const auto boss = levelTarget.As<EnemyBoss>()) {
        boss->OnStartCome.RemoveAll(this);
        boss->OnStartLeave.RemoveAll(this);
    }
    BossAnimationBase::Disable();
}

void BossAnimation::Level_OnLevelStateChanged(LevelState state) {
    BossAnimationBase::Level_OnLevelStateChanged(state);
    // Idle is queued after the base has handled the state, so it follows whatever the base does.
    if (state == LevelState::ReturnToInitial) QueueIdle();
}

void BossAnimation::PlayComeAnimation(float duration) {
    const std::string& ending = bossAnimationNames->endCommingAnimation;
    PlayAnimation(bossAnimationNames->commingAnimation, true, MoveAnimationIndex);
    // The coming animation loops until just enough time is left for the ending. With a duration of
    // 3 and an ending of 0.5, the ending is queued with a delay of 2.5 and is over at 3, when the
    // move is.
    AddAnimation(ending, false, MoveAnimationIndex, duration - Duration(ending));
}

void BossAnimation::PlayLeaveAnimation() {
    const std::string& beginning = bossAnimationNames->beginLeavingAnimation;
    // Both names are needed; if either is empty nothing is played, and the current animation goes
    // on.
    if (beginning.empty() || bossAnimationNames->leavingAnimation.empty()) {
        CustomDebug::Log("No leaving animations found");
        return;
    }
    PlayAnimation(beginning, false, MoveAnimationIndex);
    // The loop is delayed by the length of the beginning, so that it takes over when that has
    // played once.
    AddAnimation(bossAnimationNames->leavingAnimation, true, MoveAnimationIndex, Duration(beginning));
}

void BossAnimation::Launch_OnRocketsLaunched() {
    PlayAnimation(Pick(bossAnimationNames->shotAnimationsAnimations), false, FaceIndex);
}

void BossAnimation::Projectile_OnShouldExplode(Projectile* projectile, CollidableObject* collidable) {
    // Both must hold: the exploding projectile is a boss rocket, and what it met is another
    // projectile. A rocket that hits a figure or a wall is passed over here.
    if (projectile->Type() != ProjectileType::BossRocket || collidable->Type() != CollidableObjectType::Projectile)
        return;
    PlayAnimation(Pick(bossAnimationNames->projectileDestroyAnimations), false, FaceIndex);
}

void BossAnimation::Projectile_OnLevelTargetExploded(LevelTarget* target) {
    // The boss mocks only when a friendly figure was blown up.
    if (LevelTargetTypeExtension::IsFriendly(target->Type())) PlayMockeryAnimation();
}

}  // namespace Inkvale
