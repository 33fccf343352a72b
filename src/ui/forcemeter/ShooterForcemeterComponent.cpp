/*
 * Drives the shooter through a force-meter visit: idle, one swing for a hit, then the closing
 * effect, a sound and idle again. The level's Initialized state starts the idle and arms the
 * swing, an event inside the swing asks for lightning on the hammer, and its completion leads to
 * FinishSwing. One track entry and one callback are kept at a time, and PlayAnimation replaces
 * them together.
 */
#include "ui/forcemeter/ShooterForcemeterComponent.h"

#include "core/enums/GameMode.h"
#include "core/level/LevelContext.h"
#include "core/level/LevelState.h"
#include "core/settings/IngameData.h"
#include "core/skeleton/SkeletonUtility.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/TrackEntry.h"
#include "engine/skeleton/data/SkeletonClip.h"
#include "foundation/diagnostics/CustomDebug.h"
#include "foundation/effects/EffectHandler.h"
#include "gameflow/proposal/forcemeter/ForceMeterUiSettings.h"
#include "levels/Level.h"
#include "presentation/effects/EffectManager.h"
#include "presentation/sound/SoundManager.h"
#include "shooting/animation/ShooterAnimationSettings.h"
#include "shooting/shooter/Shooter.h"
#include "ui/forcemeter/ForceMeterScreen.h"

namespace Inkvale {
namespace {

const ShooterAnimationSettings& Animations() {
    return *IngameData::Settings().shooterAnimationSettings;
}

}  // namespace

void ShooterForcemeterComponent::StartGame() {
    // In other scenes nothing is subscribed, so the rest of the component stays idle.
    if (Context().sceneMode != GameMode::ForcemeterScene) return;
    Level::OnLevelStateChanged.Add(this, &ShooterForcemeterComponent::Level_OnLevelStateChanged);
}

void ShooterForcemeterComponent::Deinitialize() {
    effectHandler.ReturnToPool();
    if (animationTracker) {
        animationTracker->OnEvent.RemoveAll(this);
        animationTracker->OnComplete.RemoveAll(this);
    }
    animationCallback = nullptr;
    Level::OnLevelStateChanged.RemoveAll(this);
    ForceMeterScreen::OnShouldPlayHitAnimation.RemoveAll(this);
}

// Plays a clip and runs the callback when it completes. A missing clip is logged and leaves the
// current animation, its handlers and its callback as they were.
Ref<TrackEntry> ShooterForcemeterComponent::PlayAnimation(std::string_view name, bool loop, Callback<> callback) {
    SkeletonAnimation* skeleton = shooter->GetSkeletonAnimation();
    if (skeleton == nullptr || skeleton->FindAnimation(name) == nullptr) {
        CustomDebug::Log(std::string("Not found anim data. Name = ").append(name));
        return nullptr;
    }
    // The old callback and handlers go before the clip is replaced, so nothing the old entry
    // raises during the switch can run them or be taken for the new clip's completion.
    animationCallback = nullptr;
    if (animationTracker) {
        animationTracker->OnEvent.RemoveAll(this);
        animationTracker->OnComplete.RemoveAll(this);
    }
    animationTracker = skeleton->GetAnimationState()->SetAnimation(AnimationIndex, name, loop);
    animationCallback = std::move(callback);
    if (animationTracker) animationTracker->OnComplete.Add(this, &ShooterForcemeterComponent::Animation_OnComplete);
    return animationTracker;
}

void ShooterForcemeterComponent::Level_OnLevelStateChanged(LevelState state) {
    if (state != LevelState::Initialized) return;
    SkeletonUtility::SafeRefreshSkeleton(shooter->GetSkeletonAnimation());
    PlayIdle();
    // Armed for a single hit; the next Initialized state arms it again.
    ForceMeterScreen::OnShouldPlayHitAnimation.AddOnce(this,
                                                       &ShooterForcemeterComponent::Screen_OnShouldPlayHitAnimation);
}

void ShooterForcemeterComponent::Screen_OnShouldPlayHitAnimation(int stage) {
    SkeletonUtility::SafeRefreshSkeleton(shooter->GetSkeletonAnimation());
    const Ref<TrackEntry> swing = PlayAnimation(Animations().GetForcemeterAnimation(stage), false,
                                                Callback<>::Weak(this, [this, stage] { FinishSwing(stage); }));
    // Added after PlayAnimation, which returns the new entry. The next PlayAnimation or
    // Deinitialize removes it.
    if (swing) swing->OnEvent.Add(this, &ShooterForcemeterComponent::Swing_OnEvent);
}

void ShooterForcemeterComponent::Swing_OnEvent(TrackEntry*, const SkeletonEvent& event) {
    if (event.name == Animations().hammerLightingEvent)
        OnShouldEnableLightning.Raise(shooter->ForcemeterHammerFxRoot());
}

void ShooterForcemeterComponent::Animation_OnComplete(TrackEntry*) {
    // The callback is taken out before it runs, because FinishSwing starts the idle clip and
    // PlayAnimation resets the member while the callback is still executing. It also makes a
    // repeated completion harmless, as the member is then empty.
    if (Callback<> callback = std::exchange(animationCallback, nullptr)) callback();
}

void ShooterForcemeterComponent::FinishSwing(int stage) {
    const ForceMeterUiSettings& settings = *IngameData::Settings().forceMeterUiSettings;
    // Returns the effect of an earlier swing first, so one closing effect is held at a time;
    // Deinitialize returns the last.
    effectHandler.ReturnToPool();
    const Ref<EffectHandler> effect = EffectManager::Instance()->CreateSystem(
        settings.FindShooterEffectKey(stage), true, {}, {}, shooter->ForcemeterFxRoot(), TransformMode::Local);
    effectHandler = HeldEffect(effect);
    if (effect) effect->Play(true, true);
    SoundManager::Instance()->PlayOneShot(settings.FindShooterSfxKey(stage));
    PlayIdle();
}

void ShooterForcemeterComponent::PlayIdle() {
    PlayAnimation(Animations().forcemeterIdleName, true, nullptr);
}

}  // namespace Inkvale
