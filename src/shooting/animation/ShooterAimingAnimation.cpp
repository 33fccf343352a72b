/*
 * Turns an aim direction into a pose. The weapon root is rotated by the signed angle from straight
 * up, and the aim clip, frozen on track 0, is moved to the matching time. RefreshAimingData
 * chooses the clips, the spawn bone and the clip length for a weapon skin, first from SetupShooter
 * and later when a skin is applied. SetAnimation then starts the clip that Aim moves. SetupShooter
 * has to come first, because Body reads the shooter it stores.
 */
#include "shooting/animation/ShooterAimingAnimation.h"

#include "core/level/GameModeExtension.h"
#include "core/level/ILevelEnvironment.h"
#include "core/level/LevelContext.h"
#include "core/services/GameServices.h"
#include "core/settings/IngameData.h"
#include "core/skeleton/CustomBoneFollower.h"
#include "core/skeleton/SkeletonUtility.h"
#include "core/skins/WeaponAnimationType.h"
#include "core/skins/WeaponSkinSettings.h"
#include "core/skins/WeaponSkinType.h"
#include "engine/base/Fields.h"
#include "engine/base/Log.h"
#include "engine/scene/Transform.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/BoneFollower.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "foundation/diagnostics/CustomDebug.h"
#include "levels/Level.h"
#include "levels/extensions/WeaponTypeExtension.h"
#include "shooting/animation/ShooterAimingSettings.h"
#include "shooting/shooter/Shooter.h"
#include "shooting/skins/ShooterSkinComponent.h"

namespace Inkvale {

namespace {

const LevelContext& Context() {
    return *GameServices::Instance()->LevelEnvironment()->Context();
}

}  // namespace

void ShooterAimingAnimation::Fields(FieldVisitor& visit) {
    Behaviour::Fields(visit);
    visit("projectileSpawnRoot", projectileSpawnRoot);
    visit("projectileEffectSpawnRoot", projectileEffectSpawnRoot);
    visit("projectileEffectBoneFollower", projectileEffectBoneFollower);
    visit("weaponRoot", weaponRoot);
    visit("projectilesSpawnThrow", projectilesSpawnThrow);
}

void ShooterAimingAnimation::SetupShooter(Shooter* owner) {
    shooter = owner;
    RefreshAimingData(WeaponTypeExtension::ToWeaponSkinType(Context().weaponType));
}

void ShooterAimingAnimation::Initialize() {
    ShooterSkinComponent::OnWeaponSkinApplied.Add(this, &ShooterAimingAnimation::RefreshAimingData);
    Level::OnLevelStateChanged.Add(this, &ShooterAimingAnimation::Level_OnLevelStateChanged);
}

void ShooterAimingAnimation::Deinitialize() {
    ShooterSkinComponent::OnWeaponSkinApplied.RemoveAll(this);
    Level::OnLevelStateChanged.RemoveAll(this);
    // The subscriptions are static and go in any case, but the tracks can be reached only through
    // the shooter, which is null if SetupShooter never ran.
    if (!shooter) return;
    Body().GetAnimationState()->ClearTrack(AnimationIndex);
    ClearShotTrack();
}

// One skin leads to two keys: its animation type selects the clips, its aiming type selects the
// spawn bone.
void ShooterAimingAnimation::RefreshAimingData(WeaponSkinType weaponSkinType) {
    const ShooterAimingSettings& settings = *IngameData::Settings().shooterAimingSettings;
    const WeaponSkinSettings& skins = *IngameData::Settings().weaponSkinSettings;
    const WeaponAnimationType animationType = skins.GetAnimationType(weaponSkinType);
    aimAnimation = settings.GetAimAnimation(animationType);
    shotAnimation = settings.GetShotAnimation(animationType);

    SkeletonAnimation& body = Body();
    projectileSpawnRoot->SetSkeletonAnimation(&body);
    if (body.IsValid()) {
        const std::string bone = settings.GetProjectileSpawnBone(skins.GetAimingType(weaponSkinType));
        if (body.FindBone(bone) != nullptr) {
            projectileSpawnRoot->SetBone(bone);
        } else {
            Log::Info("No bone {} found", bone);
        }
        const std::string idle =
            ShouldIdleWithoutWeapon() ? settings.GetAnimationWithoutWeapon() : settings.GetIdleAnimation(animationType);
        // Queued behind whatever track 0 is playing, so a running clip is not cut off; it then
        // loops.
        if (const SkeletonClip* clip = body.FindAnimation(idle))
            body.GetAnimationState()->AddAnimation(AnimationIndex, *clip, true);
    } else {
        CustomDebug::Log("Temp log. Maybe bug");
    }

    const SkeletonClip* aim = body.FindAnimation(aimAnimation);
    // With no clip the length is 0, and Aim then asks for time 0 at every angle.
    totalAnimationDuration = aim ? aim->duration : 0;
    OnRootsChanged.Raise();
}

void ShooterAimingAnimation::SetAnimation() {
    SkeletonUtility::SafeRefreshSkeleton(&Body());
    const SkeletonClip* clip = Body().FindAnimation(aimAnimation);
    if (clip == nullptr) {
        CustomDebug::Log("No aim animation found. Animation name = " + aimAnimation);
        return;
    }
    // Not looping, or the clip's very end, straight down, would wrap round to straight up.
    tracker = Body().GetAnimationState()->SetAnimation(AnimationIndex, *clip, false);
    // The clip must not run on by itself; only Aim moves its time.
    tracker->timeScale = 0;
    // Advancing by zero applies the pose at once without letting any time pass.
    Body().Advance(0);
}

void ShooterAimingAnimation::ResetAnimation() {
    Body().GetAnimationState()->ClearTrack(AnimationIndex);
    // The entry belongs to the cleared track, so it is forgotten; Aim then still turns the weapon
    // root but leaves the clip alone.
    tracker = nullptr;
}

void ShooterAimingAnimation::Aim(Vector2 direction) {
    const float angle = SignedAngle({0, 1}, direction);
    weaponRoot->SetLocalRotation(RotationAboutZ(angle));
    // The clip spans 180 degrees for either side, so only the size of the angle counts. A level
    // aim is 90 degrees from up: with a clip of 2 seconds, 90 / 180 * 2 puts it at 1 second.
    // Straight down gives 2, the very end.
    if (tracker) tracker->SetTrackTime(std::abs(angle) / 180 * totalAnimationDuration);
    Body().Advance(0);
    // An angle of exactly 0, straight up, counts as Right.
    OnShouldTryFlip.Raise(angle > 0 ? ShooterLookSide::Left : ShooterLookSide::Right);
    // Comes last, after the pose is applied and the flip listeners have run, so that the spawn
    // point takes the bone's final place for this aim.
    projectileSpawnRoot->Follow();
}

// The shot has its own track, so the aim on track 0 stays put. Clearing the track on completion
// keeps the shot's last pose from lying over the aim.
void ShooterAimingAnimation::SetShotAnimation() {
    SkeletonUtility::SafeSetAnimation(&Body(), shotAnimation, ShotIndex, false,
                                      {this, &ShooterAimingAnimation::ClearShotTrack});
}

Transform* ShooterAimingAnimation::GetAimStartPosition(WeaponType type) const {
    using enum WeaponType;
    if (type != None && type != BossLauncher && type != Pet) return weaponRoot;
    CustomDebug::LogFormat("No logic for type {0} in {1}", type, Name());
    return nullptr;
}

Transform* ShooterAimingAnimation::ProjectileSpawnTransform() const {
    return projectileSpawnRoot->transform;
}

SkeletonAnimation& ShooterAimingAnimation::Body() const {
    return *shooter->GetSkeletonAnimation();
}

// Outside a scene mode this is false whatever the other checks say. ShooterAnimation::StartGame
// uses the same condition to skip its greeting and level events, so the two should change
// together.
bool ShooterAimingAnimation::ShouldIdleWithoutWeapon() const {
    return GameModeExtension::IsSceneMode(Context().sceneMode) &&
           (GameModeExtension::IsExcludedFromLoad(shooter->CurrentGameMode()) ||
            !GameModeExtension::IsModeOpen(Context().mode));
}

void ShooterAimingAnimation::ClearShotTrack() {
    Body().GetAnimationState()->ClearTrack(ShotIndex);
}

void ShooterAimingAnimation::Level_OnLevelStateChanged(LevelState state) {
    using enum LevelState;
    // A shot clip still running on track 1 would lie over the win or lose clip that
    // ShooterAnimation plays on track 0 for these states.
    if (state == AllTargetsHitted || state == OutOfAmmo || state == FriendlyDeath) ClearShotTrack();
}

}  // namespace Inkvale
