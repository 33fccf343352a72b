/*
 * Plays an ordinary figure's reactions on top of the shared idle: a looping laugh at a wasted
 * shot, panic when it is aimed at or a pet is invoked, a frozen death face when hit, and a burn
 * under the laser. The wasted-shot and pet events do not belong to one figure, so every enabled
 * figure hears them and has to drop them in Disable.
 */
#include "targets/animation/EnemyAnimation.h"

#include "core/services/GameServices.h"
#include "engine/scene/SceneObject.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/Slot.h"
#include "pets/service/IPetsService.h"
#include "pets/service/PetsInvokeController.h"
#include "shooting/projectiles/smash/ProjectileSmashApplyComponent.h"
#include "shooting/projectiles/stay/ProjectileStayComponent.h"
#include "targets/LevelTarget.h"

namespace Inkvale {

void EnemyAnimation::Enable() {
    LevelTargetAnimation::Enable();
    levelTarget->OnHitted.Add(this, &EnemyAnimation::LevelTarget_OnHitted);
    levelTarget->OnShouldStartLaserDestroy.Add(this, &EnemyAnimation::LevelTarget_OnShouldStartLaserDestroy);
    ProjectileSmashApplyComponent::OnSmashProjectile.Add(this, &EnemyAnimation::PlayLaughtAnimation);
    ProjectileStayComponent::OnProjectileStay.Add(this, &EnemyAnimation::PlayLaughtAnimation);
    GameServices::Instance()->PetsService()->InvokeController()->OnInvokePetForLevel.Add(
        this, &EnemyAnimation::PlayPanicAnimation);
    EnablePanicOnAim();
}

void EnemyAnimation::Disable() {
    levelTarget->OnHitted.RemoveAll(this);
    levelTarget->OnShouldStartLaserDestroy.RemoveAll(this);
    StopListeningForWastedShots();
    GameServices::Instance()->PetsService()->InvokeController()->OnInvokePetForLevel.RemoveAll(this);
    LevelTargetAnimation::Disable();
}

// Panic keeps looping while either fear holds, so moving the aim away does not end it once a pet
// has been invoked.
bool EnemyAnimation::CanFinishPanicAnimation() const {
    return LevelTargetAnimation::CanFinishPanicAnimation() &&
           !GameServices::Instance()->PetsService()->InvokeController()->WasPetInvoked();
}

void EnemyAnimation::PlayLaughtAnimation() {
    // Both signals are dropped at the first of them, so a second wasted shot does not restart the
    // laugh.
    StopListeningForWastedShots();
    PlayAnimation(Pick(animationNames->laughtAnimations), true, MainIndex);
}

void EnemyAnimation::StopListeningForWastedShots() {
    ProjectileSmashApplyComponent::OnSmashProjectile.RemoveAll(this);
    ProjectileStayComponent::OnProjectileStay.RemoveAll(this);
}

void EnemyAnimation::LevelTarget_OnHitted() {
    levelTarget->OnHitted.RemoveAll(this);
    DisableOnAimAnimations();

    ClearTracks();
    // Clearing the tracks leaves slots as the last clip set them, so the listed ones are reset by
    // hand. A name that the skeleton lacks is passed over.
    for (const std::string& name : animationNames->slotsToRefreshOnDeath) {
        if (Slot* slot = levelTarget->GetSkeletonAnimation()->GetSkeleton()->FindSlot(name)) slot->SetToSetupPose();
    }
    // The face is posed once and then left frozen.
    PlayAnimation(Pick(animationNames->faceDeathAnimations), true, FaceIndex);
    // The pose must be applied before the tracks are cleared, or the face would never reach the
    // skeleton.
    ApplyNow();
    ClearTracks();
}

void EnemyAnimation::LevelTarget_OnShouldStartLaserDestroy() {
    // Once the burn has begun, a hit must not clear its tracks and put the death face in its
    // place.
    levelTarget->OnHitted.RemoveAll(this);
    levelTarget->OnShouldStartLaserDestroy.RemoveAll(this);
    PlayBurnAnimation();
}

}  // namespace Inkvale
