/*
 * Drives one figure's skeleton, with separate tracks for the body, the face and the colour. Events
 * choose a clip by name, PlayAnimation and AddAnimation look it up in the rig, and the completion
 * callback keeps things going: it counts idle loops, slips in a special idle, and leads a panic
 * through its end back to idling. Derived classes choose the clip for a loss and may hold a panic
 * longer.
 */
#include "targets/animation/LevelTargetAnimation.h"

#include "core/settings/IngameData.h"
#include "engine/base/Random.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonRagdoll2D.h"
#include "engine/skeleton/TrackEntry.h"
#include "engine/skeleton/data/SkeletonClip.h"
#include "foundation/diagnostics/CustomDebug.h"
#include "levels/Level.h"
#include "levels/settings/CommonLevelTargetSettings.h"
#include "shooting/shooter/ShooterEnemyAiming.h"
#include "targets/LevelTarget.h"

namespace Inkvale {

namespace {

int RandomIdlesCount() {
    const CommonLevelTargetSettings& settings = *IngameData::Settings().levelTarget;
    // The + 1 lets the maximum itself be drawn, as an integer range leaves out its upper bound: 2
    // and 4 give Range(2, 5), so 2, 3 or 4.
    return Random::Range(settings.minIdlesCountBeforeSpecialIdle, settings.maxIdlesCountBeforeSpecialIdle + 1);
}

}  // namespace

void LevelTargetAnimation::Initialize(LevelTarget* target) {
    LevelTargetComponent::Initialize(target);
    idlesCountForSpecialIdle = RandomIdlesCount();
    panicAnimation.reset();
    specialIdleName.clear();
    isCharacterAimingAtEnemy = false;
}

void LevelTargetAnimation::Enable() {
    levelTarget->OnShouldApplyRagdoll.Add(this, &LevelTargetAnimation::LevelTarget_OnShouldApplyRagdoll);
    State()->OnComplete.Add(this, &LevelTargetAnimation::State_OnComplete);
    // The old pose is wiped before the idle is set, and the idle is applied at once, so the figure
    // does not stand in its setup pose until the next update.
    ClearAnimationState();
    PlayAnimation(animationNames->idleAnimationName, true, MainIndex);
    ApplyNow();
    Level::OnLevelStateChanged.Add(this, &LevelTargetAnimation::Level_OnLevelStateChanged);
}

void LevelTargetAnimation::Disable() {
    DisableOnAimAnimations();
    levelTarget->OnShouldApplyRagdoll.RemoveAll(this);
    State()->OnComplete.RemoveAll(this);
    Level::OnLevelStateChanged.RemoveAll(this);
}

void LevelTargetAnimation::Level_OnLevelStateChanged(LevelState state) {
    if (state == LevelState::FriendlyDeath || state == LevelState::OutOfAmmo)
        PlayAnimation(CharacterLoseAnimation(), true, MainIndex);
}

void LevelTargetAnimation::PlayAnimation(std::string_view name, bool isLoop, int index) {
    // Pick gives an empty name for an empty list, so a figure without such clips keeps playing
    // what it has.
    if (name.empty()) return;
    // Face and colour tracks are cleared first, so the new clip does not blend out of the old one.
    // Other tracks are refused during a ragdoll, when physics moves the bones.
    if (index == FaceIndex || index == ColorIndex) {
        State()->ClearTrack(index);
    } else if (levelTarget->Ragdoll2D()->IsActive()) {
        return;
    }

    if (const SkeletonClip* clip = levelTarget->GetSkeletonAnimation()->FindAnimation(name)) {
        State()->SetAnimation(index, *clip, isLoop);
    } else {
        CustomDebug::LogFormat("Cannot find animation. Name {0}", name);
    }
}

void LevelTargetAnimation::AddAnimation(std::string_view name, bool isLoop, int index, float delay) {
    // Unlike in PlayAnimation, a name that the rig lacks is dropped without a log.
    if (const SkeletonClip* clip = levelTarget->GetSkeletonAnimation()->FindAnimation(name))
        State()->AddAnimation(index, *clip, isLoop, delay);
}

float LevelTargetAnimation::Duration(std::string_view name) const {
    const SkeletonClip* clip = levelTarget->GetSkeletonAnimation()->FindAnimation(name);
    return clip != nullptr ? clip->duration : 0;
}

void LevelTargetAnimation::ClearTracks() {
    State()->ClearTracks();
}

void LevelTargetAnimation::ClearAnimationState() {
    ClearTracks();
    // Emptying the tracks alone would leave the bones and slots in their last pose.
    levelTarget->GetSkeletonAnimation()->GetSkeleton()->SetToSetupPose();
    ApplyNow();
}

void LevelTargetAnimation::ApplyNow() {
    // Advancing by 0 poses the skeleton from its tracks without moving their time on.
    levelTarget->GetSkeletonAnimation()->Advance(0);
}

void LevelTargetAnimation::PlayPanicAnimation() {
    // The value stays set until the `end` clip completes, so a new aim or a pet does not restart a
    // running panic.
    if (panicAnimation) return;
    panicAnimation = Pick(animationNames->panicAnimations);
    PlayComplex(*panicAnimation, MainIndex);
}

void LevelTargetAnimation::PlayBurnAnimation() {
    DisableOnAimAnimations();
    ClearTracks();
    PlayComplex(Pick(animationNames->faceBurnAnimations), FaceIndex);
    PlayAnimation(animationNames->burnAnimationName, false, ColorIndex);
    ApplyNow();
}

void LevelTargetAnimation::EnablePanicOnAim() {
    ShooterEnemyAiming::OnAimAtEnemy.Add(this, &LevelTargetAnimation::Aiming_OnAimAtEnemy);
}

void LevelTargetAnimation::DisableOnAimAnimations() {
    ShooterEnemyAiming::OnAimAtEnemy.RemoveAll(this);
}

AnimationState* LevelTargetAnimation::State() const {
    return levelTarget->GetSkeletonAnimation()->GetAnimationState();
}

void LevelTargetAnimation::PlayComplex(const EnemyAnimationNames::ComplexAnimation& animation, int index) {
    PlayAnimation(animation.start, false, index);
    AddAnimation(animation.main, true, index);
}

void LevelTargetAnimation::CountIdle() {
    // With a drawn count of 3, two idle loops return here and the third plays the special idle;
    // then a new count is drawn. If there are no special idles, the plain one simply loops on.
    if (++idlesCount < idlesCountForSpecialIdle) return;

    specialIdleName = Pick(animationNames->idleSpecialAnimationNames);
    PlayAnimation(specialIdleName, false, MainIndex);
    idlesCount = 0;
    idlesCountForSpecialIdle = RandomIdlesCount();
}

// A looping clip completes at the end of every loop. That is how idles are counted, and why a
// panic that may not finish yet is tested again one loop later.
void LevelTargetAnimation::State_OnComplete(TrackEntry* entry) {
    const std::string& name = entry->Animation().name;
    if (name == animationNames->idleAnimationName) {
        CountIdle();
    } else if (name == specialIdleName) {
        specialIdleName.clear();
        PlayAnimation(animationNames->idleAnimationName, true, MainIndex);
    } else if (panicAnimation && name == panicAnimation->main && CanFinishPanicAnimation()) {
        PlayAnimation(panicAnimation->end, false, MainIndex);
        // The idle waits behind `end`, and panicAnimation is kept so that the completion of `end`
        // can still be recognised.
        AddAnimation(animationNames->idleAnimationName, true, MainIndex);
    } else if (panicAnimation && name == panicAnimation->end) {
        panicAnimation.reset();
    }
}

void LevelTargetAnimation::LevelTarget_OnShouldApplyRagdoll() {
    levelTarget->OnShouldApplyRagdoll.RemoveAll(this);
    DisableOnAimAnimations();
    // The body's clips are dropped and only a face is started, since the ragdoll takes over the
    // pose.
    ClearTracks();
    PlayComplex(Pick(animationNames->facePainAnimations), FaceIndex);
}

void LevelTargetAnimation::Aiming_OnAimAtEnemy(LevelTarget* target) {
    // Aiming at another figure only lowers the flag; a running panic plays its current loop out
    // before it ends.
    isCharacterAimingAtEnemy = target == levelTarget;
    if (isCharacterAimingAtEnemy) PlayPanicAnimation();
}

}  // namespace Inkvale
