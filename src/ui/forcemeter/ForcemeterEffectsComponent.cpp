/*
 * Adds light, sound and haptics to the machine by listening to the class-wide events of the
 * screen, the animation component and the shooter. A hit brings the flash and the voice, the start
 * of a fill schedules the lamps, and the end of a fill plays the reward effect and, at one
 * configured stage, blows the lamps out. Lamps and the hammer trail are held between calls, so
 * Disable has to give them back as well as unsubscribe. The handlers rely on the settings loaded
 * in Enable.
 */
#include "ui/forcemeter/ForcemeterEffectsComponent.h"

#include "core/enums/LevelTargetGenderType.h"
#include "core/keys/EffectKeys.h"
#include "core/player/PlayerData.h"
#include "core/services/GameServices.h"
#include "core/settings/IngameData.h"
#include "core/skeleton/SkeletonUtility.h"
#include "core/statistics/IPlayerStatisticService.h"
#include "core/vibration/VibrationManager.h"
#include "engine/animation/tween/Tweens.h"
#include "engine/render/sprites/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/skeleton/BoneFollower.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "foundation/effects/EffectHandler.h"
#include "foundation/scheduling/Scheduler.h"
#include "gameflow/proposal/forcemeter/ForceMeterUiSettings.h"
#include "presentation/effects/EffectManager.h"
#include "presentation/sound/SoundManager.h"
#include "shooting/skins/ShooterSkinsSettings.h"
#include "ui/forcemeter/ForceMeterScreen.h"
#include "ui/forcemeter/ForcemeterAnimationComponent.h"
#include "ui/forcemeter/ForcemeterLevelObject.h"
#include "ui/forcemeter/ShooterForcemeterComponent.h"

namespace Inkvale {

void ForcemeterEffectsComponent::Enable() {
    settings = IngameData::Settings().forceMeterUiSettings.Get();
    idleEffect->CreateAndPlayEffect();
    idleLampsEffect->CreateAndPlayEffect();
    if (SpriteRenderer* fade = forcemeter->FadeSprite()) fade->sceneObject->SetActive(false);
    ForceMeterScreen::OnShouldPlayHitAnimation.Add(this, &ForcemeterEffectsComponent::Screen_OnHitFlash);
    ForceMeterScreen::OnShouldPlayHitAnimation.Add(this, &ForcemeterEffectsComponent::Screen_OnFirstHit);
    ForcemeterAnimationComponent::OnProgressStartFill.Add(this,
                                                          &ForcemeterEffectsComponent::Machine_OnProgressStartFill);
    ForcemeterAnimationComponent::OnProgressFinishFill.Add(this,
                                                           &ForcemeterEffectsComponent::Machine_OnProgressFinishFill);
    ShooterForcemeterComponent::OnShouldEnableLightning.Add(
        this, &ForcemeterEffectsComponent::Shooter_OnShouldEnableLightning);
}

void ForcemeterEffectsComponent::Disable() {
    // The flash tweens have the fade sprite as their target, so killing those of this component
    // would not reach them.
    if (SpriteRenderer* fade = forcemeter->FadeSprite()) Tweens::Kill(fade);
    Tweens::Kill(this);
    ForceMeterScreen::OnShouldPlayHitAnimation.RemoveAll(this);
    ForcemeterAnimationComponent::OnProgressStartFill.RemoveAll(this);
    ForcemeterAnimationComponent::OnProgressFinishFill.RemoveAll(this);
    ShooterForcemeterComponent::OnShouldEnableLightning.RemoveAll(this);
    for (IdleEffect* effect : {idleEffect, idleLampsEffect, idleWiresEffect, idleSmokeEffect}) effect->StopEffect();
    // Lamps wait for their delay in the scheduler; one left pending would light up after the
    // machine was disabled.
    Scheduler::Instance()->UnscheduleAllMethodForTarget(this);
    for (auto& [lamp, follower] : lampsHandlers) {
        // The light hangs under the follower's object, so it goes back to the pool before that
        // object is destroyed.
        lamp.ReturnToPool();
        if (follower) Destroy(follower->sceneObject);
    }
    hammerTrailtHandler.ReturnToPool();
    lampsHandlers.clear();
}

// The flash needs the sprite and both colour animations, and is skipped if one is missing; the
// voice plays either way, chosen by the gender of the player's current skin.
void ForcemeterEffectsComponent::Screen_OnHitFlash(int stage) {
    SpriteRenderer* fade = forcemeter->FadeSprite();
    const ColorAnimation* appear = settings->FindHitFadeAppearAnimation(stage);
    const ColorAnimation* disappear = settings->FindHitFadeDisappearAnimation(stage);
    if (fade != nullptr && appear != nullptr && disappear != nullptr) {
        // The start colour is set before the sprite is shown, so it does not appear for a moment
        // in the colour left by the previous flash.
        fade->color = appear->beginValue;
        fade->sceneObject->SetActive(true);
        const Callback<Color> setColor{fade, [fade](Color color) { fade->color = color; }};
        appear->Play(setColor, fade);
        // Both tweens are started in this same call, and nothing here chains the second to the
        // first, so their sequence rests on the timing set in the animations themselves. The
        // sprite is hidden when the second one ends.
        disappear->Play(setColor, fade, {fade, [fade] { fade->sceneObject->SetActive(false); }});
    }
    const ShooterSkinType skin = GameServices::Instance()->PlayerStatisticService()->PlayerData()->CurrentSkin();
    const bool isFemale =
        IngameData::Settings().shooterSkinsSettings->GetSkinGenderType(skin) == LevelTargetGenderType::Female;
    SoundManager::Instance()->PlayOneShot(isFemale ? settings->FindFemaleSfxKey(stage)
                                                   : settings->FindMaleSfxKey(stage));
}

void ForcemeterEffectsComponent::Screen_OnFirstHit(int) {
    // Removes just this handler. RemoveAll would also drop the flash handler, which shares the
    // event and must answer later hits.
    ForceMeterScreen::OnShouldPlayHitAnimation.Remove(this, &ForcemeterEffectsComponent::Screen_OnFirstHit);
    idleLampsEffect->StopEffect();
}

void ForcemeterEffectsComponent::Machine_OnProgressStartFill(int stage) {
    SkeletonAnimation* skeleton = forcemeter->GetSkeletonAnimation();
    EffectManager::Instance()->PlaySystemOnce(settings->FindButtonEffectKey(stage),
                                              settings->GetButtonFxWorldPosition(skeleton), {}, forcemeter->transform,
                                              TransformMode::World, MonitorEffectType::LevelUnload);
    if (const auto* lamps = settings->FindForcemeterLampsData(stage)) {
        for (const ForceMeterUiSettings::LampsStageAnimationData& lamp : *lamps) {
            // The bone list is copied into the callback, which runs after this loop and its lamp
            // reference are gone. Groups are timed independently: delays of 0.2 and 0.5 both count
            // from the start of the fill, not from one another.
            Scheduler::Instance()->CallMethodWithDelay(
                this, {this, [this, bones = lamp.forcemeterLightBones] { LightLamps(bones); }}, lamp.enableDelay);
        }
    }
    VibrationManager::Play(settings->FindHapticType(stage));
}

// Gives each bone a scene object of its own that follows it, with a looked-up light effect as its
// child, so the light moves with the skeleton. The pair is stored even when no effect was created,
// so that Disable still finds the follower and destroys it.
void ForcemeterEffectsComponent::LightLamps(const std::vector<std::string>& bones) {
    SkeletonAnimation* skeleton = forcemeter->GetSkeletonAnimation();
    for (const std::string& bone : bones) {
        const Ref<BoneFollower> follower =
            SceneObject::Create("LampFxRoot", forcemeter->transform)->AddComponent<BoneFollower>();
        follower->SetSkeletonAnimation(skeleton);
        follower->SetBone(bone);
        const Ref<EffectHandler> light = EffectManager::Instance()->CreateSystem(
            settings->lightEffectKeyName, true, {}, {}, follower->transform, TransformMode::Local);
        if (light) light->Play();
        lampsHandlers.emplace_back(HeldEffect(light), follower);
    }
}

void ForcemeterEffectsComponent::Machine_OnProgressFinishFill(int stage) {
    SkeletonAnimation* skeleton = forcemeter->GetSkeletonAnimation();
    EffectManager::Instance()->PlaySystemOnce(
        settings->FindRewardReachEffectKey(stage), settings->FindRewardElementWorldPosition(stage, skeleton), {},
        forcemeter->transform, TransformMode::World, MonitorEffectType::LevelUnload);
    // Past this point the code runs for a single configured stage. When the whole scale is filled
    // the finish is raised once, with the last stage, so the lamps go out there only if that is
    // the configured one.
    if (stage != settings->lampFxDisableIterationIndex) return;
    idleEffect->StopEffect();
    idleWiresEffect->CreateAndPlayEffect();
    for (auto& [lamp, follower] : lampsHandlers) {
        if (follower)
            EffectManager::Instance()->PlaySystemOnce(EffectKeys::FxGUIDynamometerLampExplode, {}, {},
                                                      follower->transform, TransformMode::Local,
                                                      MonitorEffectType::LevelUnload);
        // The entry stays in the list after its light is returned, because the explosion just
        // started is attached to the follower. Disable removes both.
        lamp.ReturnToPool();
    }
    idleSmokeEffect->CreateAndPlayEffect();
}

void ForcemeterEffectsComponent::Shooter_OnShouldEnableLightning(Transform* hammerRoot) {
    EffectManager::Instance()->PlaySystemOnce(settings->lightningEffectKey, {}, {}, hammerRoot, TransformMode::Local,
                                              MonitorEffectType::LevelUnload);
    // The previous trail is given back before the new one is made, so at most one is held however
    // often the event comes.
    hammerTrailtHandler.ReturnToPool();
    const Ref<EffectHandler> trail = EffectManager::Instance()->CreateSystem(settings->hammerTrailKey, true, {}, {},
                                                                             hammerRoot, TransformMode::Local);
    hammerTrailtHandler = HeldEffect(trail);
    if (trail) trail->Play(true, true);
}

}  // namespace Inkvale
