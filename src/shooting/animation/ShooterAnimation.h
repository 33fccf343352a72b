#pragma once

#include <memory>
#include <string>

#include "core/level/LevelState.h"
#include "core/skins/WeaponAnimationType.h"
#include "core/skins/WeaponSkinType.h"
#include "engine/base/Callback.h"
#include "engine/base/Event.h"
#include "shooting/shooter/ShooterComponent.h"
#include "targets/LevelTargetType.h"

namespace Inkvale {

class LoopedInvokeTimer;
class ShooterAnimationSettings;
class TrackEntry;
struct SkeletonEvent;

/// The shooter's body language: it greets, idles, cheers and sulks in a level, and dances and answers taps in the menu.
class ShooterAnimation final : public ShooterComponent {
public:
    static constexpr int AnimationIndex = 0;
    static constexpr std::string_view IdleEmptyAnimation = "idle_empty";

    static inline Event<> OnShouldEnableAttachments;

    ShooterAnimation(std::string greetingSound, float greetingSoundDelay);

    void StartGame() override;
    void Deinitialize() override;

private:
    using Step = void (ShooterAnimation::*)();

    Ref<TrackEntry> Play(const std::string& name, Callback<> onComplete = nullptr);
    /// Starts from the setup pose, so that nothing of the aim is left.
    void PlayAfresh(const std::string& name);
    /// In the menu nothing interrupts a reaction; `then` leads back to idling.
    void PlayReaction(const std::string& name, Step then);
    void PlayGreetingAnimation();
    void PlayGreetingSound();
    void QueueIdle();
    void QueueIdleWithoutWeapon();
    void ForgetGreeting();
    void WatchTouches();
    void StopWatchingTouches();

    void Skin_OnWeaponSkinApplied(WeaponSkinType weaponSkinType);
    void Level_OnLevelStateChanged(LevelState state);
    void Greeting_OnEvent(TrackEntry* entry, const SkeletonEvent& event);
    void Fear_OnComplete();
    void TouchMonitor_OnUp();
    void EmotionTimer_OnTick();
    void Pet_OnTapReactionAnimation();
    void Pets_OnInvokePetForLevel();
    void Pets_OnRecallPetForLevel();
    void Targets_OnTargetHitted(LevelTargetType type);

    std::shared_ptr<LoopedInvokeTimer> emotionAnimationTimer;
    std::string greetingSound;
    float greetingSoundDelay;
    Ref<ShooterAnimationSettings> animationSettings;
    Ref<TrackEntry> greetingTracker;
    WeaponAnimationType currentWeaponAnimationType = WeaponAnimationType::None;
    bool isMainMenu = false;
};

}  // namespace Inkvale
