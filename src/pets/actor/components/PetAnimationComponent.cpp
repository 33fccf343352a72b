/*
 * Chooses what the pet's skeleton plays and which effects go with it, in response to level,
 * charge, touch, cheer and skin events. Most one-shot animations name a follow-up step, and the
 * chains usually end in PlayIdleAnimation, or in PlayMoveAnimation during a level. IsPetSleep
 * decides between the waking and sleeping variants. Initialize picks the events to follow from the
 * level context, and Deinitialize drops them all. Effects live in one holder per kind, so starting
 * one returns its predecessor to the pool.
 */
#include "pets/actor/components/PetAnimationComponent.h"

#include "core/input/IngameTouchMonitor.h"
#include "core/level/GameModeExtension.h"
#include "core/level/LevelContext.h"
#include "core/player/PlayerData.h"
#include "core/services/GameServices.h"
#include "core/settings/IngameData.h"
#include "core/skeleton/SkeletonUtility.h"
#include "core/statistics/IPlayerStatisticService.h"
#include "core/timers/LoopedInvokeTimer.h"
#include "engine/scene/Transform.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonPartRenderer.h"
#include "engine/skeleton/SkeletonRenderSeparator.h"
#include "foundation/collections/ArrayExtension.h"
#include "foundation/effects/EffectHandler.h"
#include "foundation/scheduling/Scheduler.h"
#include "levels/Level.h"
#include "pets/actor/Pet.h"
#include "pets/actor/PetAnimationSettings.h"
#include "pets/actor/PetRenderSeparatorSettings.h"
#include "pets/actor/PetSkinLink.h"
#include "pets/actor/PetSkinsSettings.h"
#include "pets/actor/components/PetBonusLevelComponent.h"
#include "pets/actor/components/PetInvokeComponent.h"
#include "pets/actor/components/PetMoveComponent.h"
#include "pets/actor/components/PetShootComponent.h"
#include "pets/service/IPetsService.h"
#include "pets/service/PetsChargeController.h"
#include "pets/tutorial/PetsTutorialController.h"
#include "pets/ui/PetChargePhysicsButton.h"
#include "presentation/effects/EffectManager.h"
#include "shooting/shooter/Shooter.h"

namespace Inkvale {

// The timer's delay is read through animationSettings, so that member must be declared before the
// timer: members are initialised in declaration order, whatever the order written here.
PetAnimationComponent::PetAnimationComponent()
    : animationSettings(IngameData::Settings().pets.animationSettings.Get()),
      emotionAnimationTimer(
          Make<LoopedInvokeTimer>(Callback<>::Weak(this, &PetAnimationComponent::PlayEmotionAnimation),
                                  animationSettings->emotionsAnimationsDelay)) {}

void PetAnimationComponent::Initialize(Pet* pet) {
    PetComponent::Initialize(pet);
    const LevelContext& context = Context();
    // Applies to scene mode only: if the context's mode is not open, or the shooter's current mode
    // is excluded from loading, the component subscribes to nothing and stays passive.
    if (context.isSceneMode && (!GameModeExtension::IsModeOpen(context.mode) ||
                                GameModeExtension::IsExcludedFromLoad(pet->GetShooter()->CurrentGameMode())))
        return;

    Level::OnLevelStateChanged.Add(this, &PetAnimationComponent::Level_OnLevelStateChanged);
    pet->OnPreparePetSkinChange.Add(this, &PetAnimationComponent::Pet_OnPreparePetSkinChange);
    pet->OnPostPetSkinChange.Add(this, &PetAnimationComponent::Pet_OnPostPetSkinChange);
    // Cheers belong to the scene and invoke, shot and move events to a level, so a pet follows one
    // set or the other.
    if (context.isSceneMode) {
        PetSceneCheers::OnCheer.Add(this, &PetAnimationComponent::Scene_OnCheer);
    } else {
        FollowLevelEvents();
    }
    // Comes on top of the set chosen above and does not replace it.
    if (context.isBonusLevel) FollowBonusLevelEvents();
    GameServices::Instance()->PetsService()->ChargeController()->OnCharged.Add(
        this, &PetAnimationComponent::Charge_OnCharged);
}

// Undoes Initialize for every mode at once: it removes all listeners without asking which were
// added. mainPet is still read after the base call, so the base must leave it set.
void PetAnimationComponent::Deinitialize() {
    PetComponent::Deinitialize();
    emotionAnimationTimer->Stop();
    for (HeldEffect* effect : {&appearEffectHandler, &disappearEffectHandler, &idleEffectHandler, &sleepEffectHandler})
        effect->ReturnToPool();
    StopListeningToVisual();

    Level::OnLevelStateChanged.RemoveAll(this);
    mainPet->OnPreparePetSkinChange.RemoveAll(this);
    mainPet->OnPostPetSkinChange.RemoveAll(this);
    PetInvokeComponent::OnPreInvokePetForLevel.RemoveAll(this);
    PetInvokeComponent::OnShouldInvokePetForLevel.RemoveAll(this);
    PetInvokeComponent::OnRecallPetForLevel.RemoveAll(this);
    PetSceneCheers::OnCheer.RemoveAll(this);
    PetShootComponent::OnShooted.RemoveAll(this);
    PetMoveComponent::OnMoveTypeChanged.RemoveAll(this);
    PetBonusLevelComponent::OnPetSpawn.RemoveAll(this);
    PetBonusLevelComponent::OnPetBeginTeleportation.RemoveAll(this);
    PetBonusLevelComponent::OnPetEndTeleportation.RemoveAll(this);
    GameServices::Instance()->PetsService()->ChargeController()->OnCharged.RemoveAll(this);
}

// These events are static and shared by all pets, hence the IsOwn test that opens each handler.
void PetAnimationComponent::FollowLevelEvents() {
    PetInvokeComponent::OnPreInvokePetForLevel.Add(this, [this](Pet* pet) {
        if (!IsOwn(pet)) return;
        // Hides the pet by scale while idle already loops; PlayAppearAnimation later restores the
        // size.
        Visual()->SetCurrentScale(Vector3(0));
        SetAnimation(animationSettings->idleName, true);
    });
    PetInvokeComponent::OnShouldInvokePetForLevel.Add(this, [this](Pet* pet) {
        if (!IsOwn(pet)) return;
        // Set before the appearance starts, because ComeOut asks IsPetSleep. With the flag on, an
        // invoked pet counts as awake whatever the charge controller reports.
        shouldReckonPetCharged = true;
        PlayAppearAnimation();
    });
    PetInvokeComponent::OnRecallPetForLevel.Add(this, [this](Pet* pet) {
        if (!IsOwn(pet)) return;
        // From here the real charge counts again, so the idle that follows Vanish may be the
        // sleeping one.
        shouldReckonPetCharged = false;
        PlayHiddenPose(&PetAnimationComponent::Vanish);
    });
    PetShootComponent::OnShooted.Add(this, [this](Pet* pet, Vector3) {
        if (IsOwn(pet))
            SetAnimation(animationSettings->RandomShootAnimationName(), false,
                         &PetAnimationComponent::PlayMoveAnimation);
    });
    PetMoveComponent::OnMoveTypeChanged.Add(this, [this](Pet* pet, PetMoveType moveType) {
        if (!IsOwn(pet)) return;
        // Stored as well as played, because the follow-up to a shot calls PlayMoveAnimation later
        // and reads it then.
        currentMoveType = moveType;
        PlayMoveAnimation();
    });
}

void PetAnimationComponent::FollowBonusLevelEvents() {
    PetBonusLevelComponent::OnPetSpawn.Add(this, &PetAnimationComponent::Bonus_OnPetSpawn);
    PetBonusLevelComponent::OnPetBeginTeleportation.Add(this, &PetAnimationComponent::Bonus_OnPetBeginTeleportation);
    PetBonusLevelComponent::OnPetEndTeleportation.Add(this, &PetAnimationComponent::Bonus_OnPetEndTeleportation);
}

// Asleep means that nothing vouches for a charge: not the invoke flag, the controller or the
// tutorial. An uncharged pet during a tutorial that reckons it charged is therefore awake. The
// answer is also false when the pet cannot be worked with, so false alone does not prove that it
// is awake.
bool PetAnimationComponent::IsPetSleep() const {
    const IPetsService& pets = *GameServices::Instance()->PetsService();
    return AllowWorkWithPet() && !shouldReckonPetCharged && !pets.ChargeController()->IsPetCharged(mainPet->Type()) &&
           !pets.TutorialController()->ShouldReckonPetCharged();
}

Vector3 PetAnimationComponent::LevelScale() const {
    return IngameData::Settings().pets.skinsSettings->FindTargetLocalScaleLevel(mainPet->Type());
}

// Replaces what is playing on the track. The step, if given, runs when the animation completes.
void PetAnimationComponent::SetAnimation(const std::string& name, bool isLoop, Step then) {
    if (!AllowWorkWithPet()) return;
    SetRenderSeparator(name);
    SkeletonUtility::SafeSetAnimation(Visual()->GetSkeletonAnimation(), name, AnimationIndex, isLoop, Completion(then));
}

// Queues behind the current animation instead of cutting it off. The sorting orders for the queued
// name are applied right away, at the time of the call.
void PetAnimationComponent::AddAnimation(const std::string& name, bool isLoop, Step then) {
    if (!AllowWorkWithPet()) return;
    SetRenderSeparator(name);
    SkeletonUtility::SafeAddAnimation(Visual()->GetSkeletonAnimation(), name, AnimationIndex, isLoop, 0,
                                      Completion(then));
}

Callback<> PetAnimationComponent::Completion(Step step) {
    // A null step yields an empty callback, which is how loops are started without a follow-up.
    return step ? Callback<>::Weak(this, step) : nullptr;
}

// Adjusts the shooter's separator, not the pet's own skeleton, so that the shooter's parts are
// layered to suit the pet's animation. Shooters without a separator are left alone.
void PetAnimationComponent::SetRenderSeparator(const std::string& animationName) {
    const Shooter& shooter = *mainPet->GetShooter();
    SkeletonRenderSeparator* separator = shooter.GetSkeletonRenderSeparator();
    if (!separator) return;

    const std::vector<int> orders = IngameData::Settings().pets.renderSeparatorSettings->FindAnimation(
        mainPet->Type(), shooter.GetSkinSkeletonType(), animationName);
    // Limits the loop to both lists: orders {3, 7, 9} with two part renderers give a count of 2,
    // so 3 and 7 are used and 9 is ignored. No orders give 0, which switches the separator off.
    const std::size_t count = std::min(orders.size(), separator->PartRenderers().size());
    separator->SetEnabled(count > 0);
    for (std::size_t i = 0; i < count; ++i) separator->PartRenderers()[i]->sortingOrder = orders[i];
}

// Shows the hidden pose, waits for it to complete, then waits the configured delay before running
// the given step. Appearing and vanishing both go through here.
void PetAnimationComponent::PlayHiddenPose(Step then) {
    // Drops a step still pending from an earlier call; otherwise a quick recall after an invoke
    // could run both ComeOut and Vanish.
    Scheduler::Instance()->UnscheduleAllMethodForTarget(this);
    SkeletonUtility::SafeRefreshSkeleton(Visual()->GetSkeletonAnimation());
    SetRenderSeparator(animationSettings->hideIdleName);

    const float delay = Context().isSceneMode ? animationSettings->showOnSceneAnimationDelay
                                              : animationSettings->showOnLevelAnimationDelay;
    // Bypasses SetAnimation because the completion has to carry a step and a delay, which a plain
    // Step cannot. The separator is therefore set by hand above.
    SkeletonUtility::SafeSetAnimation(
        Visual()->GetSkeletonAnimation(), animationSettings->hideIdleName, AnimationIndex, false,
        Callback<>::Weak(this, [this, then, delay] { Scheduler::Instance()->CallMethodWithDelay(this, then, delay); }));
}

void PetAnimationComponent::PlayAppearAnimation() {
    // Earlier events may have left the scale at zero, so the size is restored before anything is
    // shown.
    Visual()->SetCurrentScale(LevelScale());
    PlayHiddenPose(&PetAnimationComponent::ComeOut);
}

void PetAnimationComponent::ComeOut() {
    // Checked again because this runs after a delay, when the pet may no longer be available.
    if (!AllowWorkWithPet()) return;
    if (IsPetSleep()) {
        // A sleeping pet skips the entrance animation and goes straight to its sleeping idle; the
        // appear effect plays either way.
        PlayIdleAnimation();
    } else {
        SetAnimation(animationSettings->RandomAppearNames(), false, &PetAnimationComponent::PlayIdleAnimation);
    }

    PlayAppearFx();
}

void PetAnimationComponent::Vanish() {
    SetAnimation(animationSettings->RandomDisappearNames(), false, &PetAnimationComponent::PlayIdleAnimation);
    PlayDisappearFx(Vector3(0));
}

// The common resting point. It queues instead of replacing, so it can be called while a one-shot
// is still running, and it re-arms touches and emotions before choosing the loop.
void PetAnimationComponent::PlayIdleAnimation() {
    if (!AllowWorkWithPet()) return;
    ResumeMenuLife();
    if (IsPetSleep()) {
        AddAnimation(animationSettings->sleepIdleAnimationName, true);
        PlaySleepFx();
    } else {
        AddAnimation(animationSettings->idleName, true);
        // Passing the bone's transform as root ties the effect to the pet, unlike the appear and
        // disappear effects, which get only a position.
        PlayFx(idleEffectHandler,
               IngameData::Settings().pets.skinsSettings->GetIdleFxsKey(mainPet->Type(), mainPet->ColorType()),
               Visual()->FxMagic()->Position(), Visual()->FxMagic());
    }
}

void PetAnimationComponent::PlayMoveAnimation() {
    SetAnimation(animationSettings->FindMoveAnimationName(currentMoveType), true);
}

void PetAnimationComponent::PlayEmotionAnimation() {
    if (!AllowWorkWithPet() || IsPetSleep()) return;
    // Halted for the length of the emotion; the idle that follows starts it again through
    // ResumeMenuLife.
    emotionAnimationTimer->Stop();
    SetAnimation(animationSettings->RandomEmotionsAnimationName(), false, &PetAnimationComponent::PlayIdleAnimation);
}

// An awake pet returns to idle directly, while a sleeping one first plays its falling-asleep
// animation. Listening resumes before that animation, so the pet can be tapped again while it
// plays.
void PetAnimationComponent::FinishTapReaction() {
    if (!IsPetSleep()) return PlayIdleAnimation();
    ResumeMenuLife();
    AddAnimation(animationSettings->sleepStartAnimationName, false, &PetAnimationComponent::PlayIdleAnimation);
}

void PetAnimationComponent::PlayFx(HeldEffect& effect, const std::string& key, Vector3 position, Transform* root) {
    effect.ReturnToPool();
    effect = EffectManager::Instance()->CreateSystem(key, root != nullptr, position, {}, root);
    // Creation may leave the holder empty, so it is tested before playing.
    if (effect) effect->Play(true, false);
}

void PetAnimationComponent::PlayAppearFx() {
    PlayFx(appearEffectHandler,
           IngameData::Settings().pets.skinsSettings->GetAppearFxsKey(mainPet->Type(), mainPet->ColorType()),
           Visual()->FxInOut()->Position());
}

void PetAnimationComponent::PlayDisappearFx(Vector3 offset) {
    if (!AllowWorkWithPet()) return;
    PlayFx(disappearEffectHandler,
           IngameData::Settings().pets.skinsSettings->GetDisappearFxsKey(mainPet->Type(), mainPet->ColorType()),
           Visual()->FxInOut()->Position() + offset);
}

void PetAnimationComponent::PlaySleepFx() {
    // A recalled pet is out of sight, and the charge button takes the effect's place.
    if (Visual()->CurrentScale() == Vector3(0) || Visual()->PetChargeButton()->IsShowing()) return;
    PlayFx(sleepEffectHandler, IngameData::Settings().pets.skinsSettings->sleepFxKey, Visual()->FxSleep()->Position(),
           Visual()->FxSleep());
}

// Scales the appear effect by the ratio of the pet's present size to its usual one. With a usual
// scale of (1, 1, 1) and a present one of (0.5, 0.5, 0.5), the lengths are about 1.73 and 0.87,
// giving 0.5. A usual size near zero gives 0 and avoids the division.
void PetAnimationComponent::FitAppearFxToPet() {
    if (!appearEffectHandler) return;
    const float usual = glm::length(LevelScale());
    appearEffectHandler->transform->SetLocalScale(
        Approximately(usual, 0) ? 0 : glm::length(Visual()->CurrentScale()) / usual);
}

// Called each time the pet comes to rest, and does nothing outside scene mode. A running emotion
// timer is left alone, so repeated idles do not disturb its countdown.
void PetAnimationComponent::ResumeMenuLife() {
    if (!AllowWorkWithPet() || !Context().isSceneMode) return;
    Visual()->TouchMonitor()->OnUp.AddOnce(this, &PetAnimationComponent::TouchMonitor_OnUp);
    Visual()->PetChargeButton()->OnShowButton.AddOnce(this, &PetAnimationComponent::ChargeButton_OnShowButton);
    Visual()->PetChargeButton()->OnHideButton.AddOnce(this, &PetAnimationComponent::ChargeButton_OnHideButton);
    if (!emotionAnimationTimer->IsTimerActive()) emotionAnimationTimer->Start();
}

void PetAnimationComponent::StopListeningToVisual() {
    // Deinitialize can get here without a visual, in which case there is nothing to detach from.
    if (!Visual()) return;
    Visual()->TouchMonitor()->OnUp.RemoveAll(this);
    Visual()->PetChargeButton()->OnShowButton.RemoveAll(this);
    Visual()->PetChargeButton()->OnHideButton.RemoveAll(this);
}

void PetAnimationComponent::Level_OnLevelStateChanged(LevelState state) {
    if (!AllowWorkWithPet()) return;

    if (state == LevelState::Initialized) {
        // In the scene the pet enters at once; in a level it stays at zero scale until it is
        // invoked.
        Context().isSceneMode ? PlayAppearAnimation() : Visual()->SetCurrentScale(Vector3(0));
    } else if (state == LevelState::AllTargetsHitted) {
        // Later move changes must neither interrupt the win animation nor overwrite the Slow type
        // that its follow-up uses. Among the methods here, only Initialize leads to subscribing
        // again.
        PetMoveComponent::OnMoveTypeChanged.RemoveAll(this);
        currentMoveType = PetMoveType::Slow;
        SetAnimation(animationSettings->RandomIngameWinAnimationName(), false,
                     &PetAnimationComponent::PlayMoveAnimation);
    } else if (state == LevelState::Finished) {
        PetSceneCheers::OnCheer.RemoveAll(this);
    }
}

void PetAnimationComponent::Pet_OnPreparePetSkinChange() {
    // Has to precede the change: afterwards Visual() may be a different object, and the old one
    // would keep these listeners.
    StopListeningToVisual();
    const PetSkinLink* before = Visual();
    mainPet->PetSkinChange(GameServices::Instance()->PlayerStatisticService()->PlayerData()->CurrentPetSkin());

    // The same pet keeps its visual, which has lost its animation.
    if (Visual() == before && Context().isSceneMode) PlayIdleAnimation();
}

void PetAnimationComponent::Pet_OnPostPetSkinChange() {
    // These effects were chosen for the previous pet or colour, so they go before the new one
    // appears.
    for (HeldEffect* effect : {&appearEffectHandler, &idleEffectHandler, &sleepEffectHandler}) effect->ReturnToPool();
    if (!AllowWorkWithPet() || !Context().isSceneMode) return;
    ResumeMenuLife();
    PlayAppearAnimation();
}

void PetAnimationComponent::Charge_OnCharged(PetSkinType skinType) {
    // Charging is reported per pet type, so a charge for another type must not wake this pet.
    if (!AllowWorkWithPet() || skinType != mainPet->Type()) return;
    sleepEffectHandler.ReturnToPool();
    SetAnimation(animationSettings->wakeUpAnimationName, false, &PetAnimationComponent::PlayIdleAnimation);
}

void PetAnimationComponent::TouchMonitor_OnUp() {
    const PetSkinType type = mainPet->Type();
    const bool isAsleep = IsPetSleep();
    // Leaves before the listener is removed, so a sleeping pet that cannot react now can still be
    // tapped later.
    if (isAsleep && !animationSettings->CanPlaySleepStartAnimation(type)) return;

    // Further taps are ignored while the reaction plays; FinishTapReaction leads to
    // ResumeMenuLife, which listens again.
    Visual()->TouchMonitor()->OnUp.RemoveAll(this);
    emotionAnimationTimer->Reset();
    emotionAnimationTimer->Stop();
    SetAnimation(isAsleep ? animationSettings->RandomTapReactionSleepAnimationNames(type)
                          : animationSettings->RandomTapReactionAnimationName(type),
                 false, &PetAnimationComponent::FinishTapReaction);
    OnTapReactionAnimation.Raise();
}

void PetAnimationComponent::ChargeButton_OnHideButton() {
    // PlaySleepFx declines while the button is showing, so the effect is started once the button
    // has gone.
    if (IsPetSleep()) PlaySleepFx();
}

void PetAnimationComponent::Scene_OnCheer(PetCheer cheer) {
    // Cheers do not wake a sleeping pet; they are dropped, not saved for later.
    if (!AllowWorkWithPet() || IsPetSleep()) return;
    SkeletonUtility::SafeRefreshSkeleton(Visual()->GetSkeletonAnimation());
    switch (cheer) {
        case PetCheer::ShopReward:
            return AddAnimation(animationSettings->RandomPremiumStoreNames(), false,
                                &PetAnimationComponent::PlayIdleAnimation);
        case PetCheer::LotteryReward:
            return AddAnimation(animationSettings->RandomStoreNames(), false,
                                &PetAnimationComponent::PlayIdleAnimation);
        case PetCheer::ForceMeterFilled:
            return AddAnimation(animationSettings->RandomForcemeterNames(), false,
                                &PetAnimationComponent::PlayIdleAnimation);
    }
}

void PetAnimationComponent::Bonus_OnPetSpawn() {
    if (!AllowWorkWithPet()) return;
    SkeletonUtility::SafeRefreshSkeleton(Visual()->GetSkeletonAnimation());
    FitAppearFxToPet();
    SetAnimation(animationSettings->RandomIngameWinAnimationName(), false);
}

void PetAnimationComponent::Bonus_OnPetBeginTeleportation() {
    if (!AllowWorkWithPet()) return;
    // The effect gets a position and no root, so it marks the place the pet is leaving.
    PlayDisappearFx(TeleportationFxOffset);
    SetAnimation(animationSettings->RandomDisappearNames(), false, &PetAnimationComponent::PlayIdleAnimation);
    FitAppearFxToPet();
}

void PetAnimationComponent::Bonus_OnPetEndTeleportation() {
    if (!AllowWorkWithPet()) return;
    // The bone's position is read now, so the effect plays where the pet has arrived.
    PlayAppearFx();
    SkeletonUtility::SafeRefreshSkeleton(Visual()->GetSkeletonAnimation());
    // Starts the loop directly and not through PlayIdleAnimation, so neither the sleep test nor
    // the idle effect comes into play.
    SetAnimation(animationSettings->idleName, true);
}

}  // namespace Inkvale
