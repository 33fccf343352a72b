#pragma once

#include <memory>
#include <string>

#include "core/level/LevelState.h"
#include "core/skins/PetSkinType.h"
#include "engine/base/Callback.h"
#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "pets/actor/PetComponent.h"
#include "pets/actor/PetMoveType.h"
#include "pets/actor/components/PetSceneCheers.h"
#include "presentation/effects/HeldEffect.h"

namespace Inkvale {

class LoopedInvokeTimer;
class Pet;
class PetAnimationSettings;
class Transform;

/// Drives the pet's skeleton, and the effects that belong to its animations. In a menu it idles, sleeps until it is
/// charged and reacts to taps; in a level it stays hidden until it is called.
class PetAnimationComponent final : public PetComponent {
public:
    static inline Event<> OnTapReactionAnimation;

    PetAnimationComponent();

    void Initialize(Pet* pet) override;
    void Deinitialize() override;

private:
    using Step = void (PetAnimationComponent::*)();

    static constexpr int AnimationIndex = 0;
    static constexpr Vector3 TeleportationFxOffset{0, -20, 0};

    void FollowLevelEvents();
    void FollowBonusLevelEvents();
    bool IsOwn(const Pet* pet) const { return pet == mainPet && AllowWorkWithPet(); }
    bool IsPetSleep() const;
    Vector3 LevelScale() const;

    void SetAnimation(const std::string& name, bool isLoop, Step then = nullptr);
    void AddAnimation(const std::string& name, bool isLoop, Step then = nullptr);
    Callback<> Completion(Step step);
    void SetRenderSeparator(const std::string& animationName);
    /// Holds the hidden pose for a moment, and goes on.
    void PlayHiddenPose(Step then);
    void PlayAppearAnimation();
    void ComeOut();
    void Vanish();
    void PlayIdleAnimation();
    void PlayMoveAnimation();
    void PlayEmotionAnimation();
    void FinishTapReaction();

    static void PlayFx(HeldEffect& effect, const std::string& key, Vector3 position, Transform* root = nullptr);
    void PlayAppearFx();
    void PlayDisappearFx(Vector3 offset);
    void PlaySleepFx();
    void FitAppearFxToPet();

    /// In a menu, listens to taps and to the charge button and runs the emotion timer. Twice is harmless.
    void ResumeMenuLife();
    void StopListeningToVisual();

    void Level_OnLevelStateChanged(LevelState state);
    void Pet_OnPreparePetSkinChange();
    void Pet_OnPostPetSkinChange();
    void Charge_OnCharged(PetSkinType skinType);
    void TouchMonitor_OnUp();
    void ChargeButton_OnHideButton();
    void ChargeButton_OnShowButton() { sleepEffectHandler.ReturnToPool(); }
    /// In the scenes of the after-level offers.
    void Scene_OnCheer(PetCheer cheer);
    void Bonus_OnPetSpawn();
    void Bonus_OnPetBeginTeleportation();
    void Bonus_OnPetEndTeleportation();

    Ref<PetAnimationSettings> animationSettings;
    std::shared_ptr<LoopedInvokeTimer> emotionAnimationTimer;
    HeldEffect appearEffectHandler;
    HeldEffect disappearEffectHandler;
    HeldEffect idleEffectHandler;
    HeldEffect sleepEffectHandler;
    PetMoveType currentMoveType = PetMoveType::Slow;
    /// Keeps a called pet awake, though the call has spent its charge.
    bool shouldReckonPetCharged = false;
};

}  // namespace Inkvale
