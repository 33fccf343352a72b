/*
 * Plays the shooter's expressive clips on track 0, the same track that ShooterAimingAnimation uses
 * for the aim. An applied weapon skin sets the animation type and leads to a greeting with the
 * idle clip queued behind it; level states, pet events and enemy hits put their own clips in its
 * place. In the main menu a timer and taps start reactions, and both are paused until the clip
 * completes and a follow-up step leads back to idling. StartGame subscribes to the events and
 * Deinitialize undoes it.
 */
#include "shooting/animation/ShooterAnimation.h"

#include "core/enums/GameMode.h"
#include "core/input/IngameTouchMonitor.h"
#include "core/level/GameModeExtension.h"
#include "core/level/LevelContext.h"
#include "core/services/GameServices.h"
#include "core/settings/IngameData.h"
#include "core/skeleton/SkeletonUtility.h"
#include "core/skins/WeaponSkinSettings.h"
#include "core/timers/LoopedInvokeTimer.h"
#include "engine/base/Random.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/TrackEntry.h"
#include "foundation/diagnostics/CustomDebug.h"
#include "foundation/scheduling/Scheduler.h"
#include "levels/Level.h"
#include "levels/controllers/ILevelControllerService.h"
#include "levels/controllers/LevelTargetController.h"
#include "levels/extensions/LevelTargetTypeExtension.h"
#include "pets/actor/components/PetAnimationComponent.h"
#include "pets/actor/components/PetInvokeComponent.h"
#include "pets/service/IPetsService.h"
#include "pets/service/PetsInvokeController.h"
#include "presentation/sound/SoundManager.h"
#include "shooting/animation/ShooterAimingSettings.h"
#include "shooting/animation/ShooterAnimationSettings.h"
#include "shooting/shooter/Shooter.h"
#include "shooting/skins/ShooterSkinComponent.h"

namespace Inkvale {

namespace {

const ShooterAimingSettings& AimingSettings() {
    return *IngameData::Settings().shooterAimingSettings;
}

LevelTargetController& Targets() {
    return *GameServices::Instance()->LevelControllerService()->Target();
}

}  // namespace

ShooterAnimation::ShooterAnimation(std::string greetingSound, float greetingSoundDelay)
    : greetingSound(std::move(greetingSound)),
      greetingSoundDelay(greetingSoundDelay),
      animationSettings(IngameData::Settings().shooterAnimationSettings.Get()) {
    // The callback is weak because this component owns the timer; a strong one would tie the two
    // together.
    emotionAnimationTimer = Make<LoopedInvokeTimer>(Callback<>::Weak(this, &ShooterAnimation::EmotionTimer_OnTick),
                                                    animationSettings->emotionsAnimationsDelay);
}

void ShooterAnimation::StartGame() {
    isMainMenu = Context().sceneMode == GameMode::MenuScene;
    // Done before the early return below, so the menu's timer and taps work even when the greeting
    // and level events are skipped.
    if (isMainMenu) {
        emotionAnimationTimer->Reset();
        emotionAnimationTimer->Start();
        WatchTouches();
    }
    // Under this condition the aiming animation idles without a weapon, so the events that would
    // bring the weapon out are not subscribed.
    if (GameModeExtension::IsSceneMode(Context().sceneMode) &&
        (!GameModeExtension::IsModeOpen(Context().mode) ||
         GameModeExtension::IsExcludedFromLoad(shooter->CurrentGameMode())))
        return;

    ShooterSkinComponent::OnWeaponSkinApplied.Add(this, &ShooterAnimation::Skin_OnWeaponSkinApplied);
    Level::OnLevelStateChanged.Add(this, &ShooterAnimation::Level_OnLevelStateChanged);
    GameServices::Instance()->PetsService()->InvokeController()->OnInvokePetForLevel.Add(
        this, &ShooterAnimation::Pets_OnInvokePetForLevel);
    PetInvokeComponent::OnRecallPetForLevel.Add(this, &ShooterAnimation::Pets_OnRecallPetForLevel);
}

void ShooterAnimation::Deinitialize() {
    ShooterSkinComponent::OnWeaponSkinApplied.RemoveAll(this);
    Level::OnLevelStateChanged.RemoveAll(this);
    GameServices::Instance()->PetsService()->InvokeController()->OnInvokePetForLevel.RemoveAll(this);
    PetInvokeComponent::OnRecallPetForLevel.RemoveAll(this);
    // Added only when a pet is invoked; removing it here covers a level that ends before the pet
    // is recalled.
    Targets().OnTargetHitted.RemoveAll(this);
    StopWatchingTouches();
    ForgetGreeting();
    if (emotionAnimationTimer->IsTimerActive()) emotionAnimationTimer->Stop();
}

// Replaces the current clip of track 0 and does not loop. The result can be null, so check it
// before use.
Ref<TrackEntry> ShooterAnimation::Play(const std::string& name, Callback<> onComplete) {
    return SkeletonUtility::SafeSetAnimation(shooter->GetSkeletonAnimation(), name, AnimationIndex, false,
                                             std::move(onComplete));
}

void ShooterAnimation::PlayAfresh(const std::string& name) {
    if (!shooter) {
        CustomDebug::LogError("shooter is NULL. Bug detected");
        return;
    }
    SkeletonUtility::SafeRefreshSkeleton(shooter->GetSkeletonAnimation());
    Play(name);
}

void ShooterAnimation::PlayReaction(const std::string& name, Step then) {
    // Both sources of reactions are silenced before the clip starts, so that a tap or a tick
    // cannot cut it short.
    StopWatchingTouches();
    emotionAnimationTimer->Stop();
    emotionAnimationTimer->Reset();
    // Runs only when the clip completes. The step is either a new greeting or the queued idle
    // clip, and taps are heard again after it.
    Play(name, Callback<>::Weak(this, [this, then] {
             emotionAnimationTimer->Start();
             (this->*then)();
             WatchTouches();
         }));
}

void ShooterAnimation::PlayGreetingAnimation() {
    // Must come first, or an earlier greeting would keep its listener and its pending sound. With
    // a delay of 0.5 seconds and greetings at 0 and 0.3, only the sound at 0.8 is heard.
    ForgetGreeting();
    greetingTracker = Play(AimingSettings().GetRandomGreetingAnimation(currentWeaponAnimationType));
    QueueIdle();
    if (greetingTracker) greetingTracker->OnEvent.Add(this, &ShooterAnimation::Greeting_OnEvent);
    Scheduler::Instance()->CallMethodWithDelay(this, &ShooterAnimation::PlayGreetingSound, greetingSoundDelay);
}

void ShooterAnimation::PlayGreetingSound() {
    if (!greetingSound.empty()) SoundManager::Instance()->PlaySound(greetingSound);
}

// Added rather than set, so the current clip plays to its end first; the idle then loops until
// something replaces it.
void ShooterAnimation::QueueIdle() {
    SkeletonUtility::SafeAddAnimation(shooter->GetSkeletonAnimation(),
                                      AimingSettings().GetIdleAnimation(currentWeaponAnimationType), AnimationIndex,
                                      true);
}

void ShooterAnimation::QueueIdleWithoutWeapon() {
    SkeletonUtility::SafeAddAnimation(shooter->GetSkeletonAnimation(), AimingSettings().GetAnimationWithoutWeapon(),
                                      AnimationIndex, true);
}

void ShooterAnimation::ForgetGreeting() {
    if (greetingTracker) greetingTracker->OnEvent.RemoveAll(this);
    // Removes everything scheduled for this object. Today that is the greeting sound; another
    // delayed call added to this class would be dropped here too.
    Scheduler::Instance()->UnscheduleAllMethodForTarget(this);
}

void ShooterAnimation::WatchTouches() {
    // This can run twice with no StopWatchingTouches between, as when a skin is applied after
    // StartGame; AddOnce keeps a tap from being answered twice.
    shooter->TouchMonitor()->OnUp.AddOnce(this, &ShooterAnimation::TouchMonitor_OnUp);
    PetAnimationComponent::OnTapReactionAnimation.AddOnce(this, &ShooterAnimation::Pet_OnTapReactionAnimation);
}

void ShooterAnimation::StopWatchingTouches() {
    shooter->TouchMonitor()->OnUp.RemoveAll(this);
    PetAnimationComponent::OnTapReactionAnimation.RemoveAll(this);
}

void ShooterAnimation::Skin_OnWeaponSkinApplied(WeaponSkinType weaponSkinType) {
    // Set before anything plays, because the greeting, idle, tap and pet look-ups all use this
    // type.
    currentWeaponAnimationType = IngameData::Settings().weaponSkinSettings->GetAnimationType(weaponSkinType);
    // On a boss level the fear clip goes first, and its completion starts the greeting.
    if (Context().isBossLevel) {
        Play(animationSettings->RandomFearAnimation(), Callback<>::Weak(this, &ShooterAnimation::Fear_OnComplete));
        return;
    }
    if (isMainMenu) {
        // The new skin may have cut short a reaction, whose end would have restarted these.
        if (!emotionAnimationTimer->IsTimerActive()) emotionAnimationTimer->Start();
        WatchTouches();
    }
    PlayGreetingAnimation();
}

void ShooterAnimation::Level_OnLevelStateChanged(LevelState state) {
    using enum LevelState;
    // A stage change is cheered like a win. The two conditions share no state, so at most one clip
    // starts.
    if (state == AllTargetsHitted || state == StageChanging) PlayAfresh(animationSettings->RandomWinName());
    if (state == OutOfAmmo || state == FriendlyDeath) PlayAfresh(animationSettings->RandomLoseName());
}

void ShooterAnimation::Greeting_OnEvent(TrackEntry*, const SkeletonEvent& event) {
    if (event.name == AimingSettings().attachmentsEnableEvent) OnShouldEnableAttachments.Raise();
}

void ShooterAnimation::Fear_OnComplete() {
    // Clears what the fear clip left in the pose before the greeting begins.
    SkeletonUtility::SafeRefreshSkeleton(shooter->GetSkeletonAnimation());
    PlayGreetingAnimation();
}

void ShooterAnimation::TouchMonitor_OnUp() {
    // With a chance of 0.3, a draw of 0.2 dances and 0.7 gives the tap reaction; a chance of 0
    // never dances. A dance is followed by a full greeting, a tap reaction by the idle clip alone.
    if (Random::Value() < animationSettings->chaneForDanceAnimationOnTap) {
        PlayReaction(animationSettings->RandomDanceAnimation(), &ShooterAnimation::PlayGreetingAnimation);
    } else {
        PlayReaction(animationSettings->FindTapReactionAnimation(currentWeaponAnimationType),
                     &ShooterAnimation::QueueIdle);
    }
}

void ShooterAnimation::EmotionTimer_OnTick() {
    if (isMainMenu) PlayReaction(animationSettings->RandomDanceAnimation(), &ShooterAnimation::PlayGreetingAnimation);
}

void ShooterAnimation::Pet_OnTapReactionAnimation() {
    PlayReaction(animationSettings->FindPetTapReactionAnimation(currentWeaponAnimationType),
                 &ShooterAnimation::QueueIdle);
}

void ShooterAnimation::Pets_OnInvokePetForLevel() {
    Play(animationSettings->FindHideWeaponAnimation(currentWeaponAnimationType),
         Callback<>::Weak(this, &ShooterAnimation::QueueIdleWithoutWeapon));
    // Hits matter only while the pet is out; the recall removes this again.
    Targets().OnTargetHitted.AddOnce(this, &ShooterAnimation::Targets_OnTargetHitted);
}

void ShooterAnimation::Pets_OnRecallPetForLevel() {
    Targets().OnTargetHitted.RemoveAll(this);
    // The greeting also brings the weapon back, since its event raises OnShouldEnableAttachments.
    PlayGreetingAnimation();
}

void ShooterAnimation::Targets_OnTargetHitted(LevelTargetType type) {
    // Once all enemies are hit there is no reaction, which leaves the track free for the win clip.
    if (!LevelTargetTypeExtension::IsEnemy(type) || Targets().IsAllEnemiesHitted()) return;
    Play(animationSettings->reactionPetEnemyHit, Callback<>::Weak(this, &ShooterAnimation::QueueIdleWithoutWeapon));
}

}  // namespace Inkvale
