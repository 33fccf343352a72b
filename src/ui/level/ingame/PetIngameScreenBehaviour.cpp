/*
 * Runs the pet panel of the in-level screen: the call button in its charged and uncharged forms,
 * the charge bars, the portraits and the joystick. Initialize fetches the charge controller and
 * the soul trails and subscribes to their events, which drive the panel from then on. A full
 * charge redraws it, a press on the charged button invokes the pet, the invoke event brings up the
 * joystick and a movement hint, and a recall redraws panel and bars. Deinitialize unsubscribes and
 * clears chargeController, whose presence marks the panel as running.
 */
#include "ui/level/ingame/PetIngameScreenBehaviour.h"

#include <utility>

#include "core/keys/EffectKeys.h"
#include "core/level/GameModeExtension.h"
#include "core/level/LevelContext.h"
#include "core/services/GameServices.h"
#include "core/settings/IngameData.h"
#include "core/skeleton/SkeletonUtility.h"
#include "core/skins/PetSkinType.h"
#include "core/tutorial/TutorialSettings.h"
#include "core/tutorial/TutorialType.h"
#include "engine/animation/animator/Animator.h"
#include "engine/animation/tween/Tweens.h"
#include "engine/base/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/skeleton/data/SkeletonData.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Joystick.h"
#include "foundation/effects/EffectHandler.h"
#include "levels/Level.h"
#include "levels/LevelsManager.h"
#include "levels/controllers/ILevelControllerService.h"
#include "pets/actor/PetAnimationSettings.h"
#include "pets/actor/PetSkinsSettings.h"
#include "pets/actor/components/PetInvokeComponent.h"
#include "pets/actor/components/PetMoveComponent.h"
#include "pets/announcers/LevelSoulTrailController.h"
#include "pets/input/PetsInputLevelController.h"
#include "pets/service/IPetsService.h"
#include "pets/service/PetLevelSettings.h"
#include "pets/service/PetsChargeController.h"
#include "pets/service/PetsInvokeController.h"
#include "pets/tutorial/PetsTutorialController.h"
#include "pets/ui/UiPetChargeButton.h"
#include "pets/ui/UiPetsChargeIngameProgressBar.h"
#include "pets/ui/UiPetsChargeInterimProgressBar.h"
#include "pets/ui/UiPetsChargeProgressBar.h"
#include "presentation/effects/EffectManager.h"
#include "presentation/widgets/UiProgressBar.h"

namespace Inkvale {

void PetIngameScreenBehaviour::Data::Fields(FieldVisitor& visit) {
    visit("skeletonGraphics", skeletonGraphics);
    visit("chargeInactiveBar", chargeInactiveBar);
    visit("chargeActiveBar", chargeActiveBar);
    visit("interimChargeBars", interimChargeBars);
    visit("callPetButtonMainRoot", callPetButtonMainRoot);
    visit("callPetButtonActive", callPetButtonActive);
    visit("callPetButtonInactive", callPetButtonInactive);
    visit("petMoveJoystick", petMoveJoystick);
    visit("whiteBackImageCanvasGroup", whiteBackImageCanvasGroup);
    visit("fxRoot", fxRoot);
    visit("tutorialRoot", tutorialRoot);
    visit("uiPetChargeButton", uiPetChargeButton);
}

void PetIngameScreenBehaviour::Initialize(bool isButtonAvailable, const LevelContext& context) {
    chargeController = GameServices::Instance()->PetsService()->ChargeController();
    soulTrails = GameServices::Instance()->LevelControllerService()->SoulTrailController();
    // Live-ops modes rule the button out whatever the caller allows.
    isCallPetButtonAvailable = isButtonAvailable && !GameModeExtension::IsBoltreachLiveOps(context.mode);

    // Reads chargeController and isCallPetButtonAvailable, so both have to be set by now.
    RefreshVisual();
    data.petMoveJoystick->sceneObject->SetActive(false);
    data.whiteBackImageCanvasGroup->alpha = 0;
    data.chargeActiveBar->SetupPetSkinType(chargeController->CurrentPetSkinType());
    for (UiProgressBar* bar : Bars()) bar->Initialize();
    data.uiPetChargeButton->Initialize();

    // Subscribing comes after the bars are initialized, because the handlers update them.
    chargeController->OnCharged.Add(this, &PetIngameScreenBehaviour::Charge_OnCharged);
    // These events belong to the component class, not to one pet, so the panel hears them without
    // holding a pet.
    PetInvokeComponent::OnShouldInvokePetForLevel.Add(this,
                                                      &PetIngameScreenBehaviour::Invoke_OnShouldInvokePetForLevel);
    PetInvokeComponent::OnRecallPetForLevel.Add(this, &PetIngameScreenBehaviour::Invoke_OnRecallPetForLevel);
    soulTrails->OnTrailMoveFinish.Add(this, &PetIngameScreenBehaviour::UpdateInterimBars);
    soulTrails->OnAllTrailsMoveFinish.Add(this, &PetIngameScreenBehaviour::Souls_OnAllTrailsMoveFinish);
    Level::OnLevelStateChanged.Add(this, &PetIngameScreenBehaviour::Level_OnLevelStateChanged);
}

void PetIngameScreenBehaviour::Deinitialize() {
    // Null means that Initialize has not run or that teardown is already done. soulTrails is set
    // together with the controller, so this check covers it too.
    if (!chargeController) return;

    // The alpha tween from ActiveButton_OnClick reaches the canvas group through this object and
    // must not outlast it.
    Tweens::Kill(this);
    effectHandler.ReturnToPool();
    Level::OnLevelStateChanged.RemoveAll(this);
    soulTrails->OnTrailMoveFinish.RemoveAll(this);
    soulTrails->OnAllTrailsMoveFinish.RemoveAll(this);
    PetInvokeComponent::OnShouldInvokePetForLevel.RemoveAll(this);
    PetInvokeComponent::OnRecallPetForLevel.RemoveAll(this);
    // Added on an invoke rather than in Initialize, and still there if the pet has not moved yet.
    PetMoveComponent::OnMoveStarted.RemoveAll(this);
    // Clears the member and unsubscribes in one step. IsCallPetButtonAvailable is false from here
    // on, and a second Deinitialize returns at once.
    std::exchange(chargeController, nullptr)->OnCharged.RemoveAll(this);

    if (tutorialMoveAnimator) Destroy(tutorialMoveAnimator->sceneObject);
    for (UiProgressBar* bar : Bars()) bar->Deinitialize();
    data.uiPetChargeButton->Deinitialize();
}

void PetIngameScreenBehaviour::InitializeButtons() {
    data.callPetButtonActive->OnClick.AddOnce(this, &PetIngameScreenBehaviour::ActiveButton_OnClick);
    data.callPetButtonInactive->OnClick.AddOnce(this, &PetIngameScreenBehaviour::InactiveButton_OnClick);
    data.uiPetChargeButton->InitializeButtons();
}

void PetIngameScreenBehaviour::DeinitializeButtons() {
    data.callPetButtonActive->OnClick.RemoveAll(this);
    data.callPetButtonInactive->OnClick.RemoveAll(this);
    data.uiPetChargeButton->DeinitializeButtons();
    // The joystick goes away with the buttons, but InitializeButtons does not bring it back; the
    // next invoke does.
    data.petMoveJoystick->sceneObject->SetActive(false);
}

bool PetIngameScreenBehaviour::IsCallPetButtonAvailable() const {
    // The flag is fixed on Initialize, while the controller's state is asked on every call. The
    // null check gives false before Initialize and after Deinitialize.
    return isCallPetButtonAvailable && chargeController && chargeController->IsActive();
}

// Gathers the differently typed bars under their common base, so one loop can start, update or
// stop them all.
std::vector<UiProgressBar*> PetIngameScreenBehaviour::Bars() const {
    std::vector<UiProgressBar*> bars{data.chargeActiveBar.Get(), data.chargeInactiveBar.Get()};
    for (UiPetsChargeInterimProgressBar* bar : data.interimChargeBars) bars.push_back(bar);
    return bars;
}

void PetIngameScreenBehaviour::RefreshVisual() {
    const bool isCharged = chargeController->IsCurrentPetCharged();
    // At most one of the two buttons shows. A charged pet gets the active one and an uncharged pet
    // the inactive one; when calling is unavailable, both are off.
    data.callPetButtonActive->sceneObject->SetActive(isCharged && IsCallPetButtonAvailable());
    data.callPetButtonInactive->sceneObject->SetActive(!isCharged && IsCallPetButtonAvailable());
    // Done ahead of the early return, so a panel that has become unavailable does not keep its
    // effect.
    effectHandler.ReturnToPool();
    if (!IsCallPetButtonAvailable()) return;

    PlayPanelEffect(isCharged ? EffectKeys::FxGUIPetBarFullIdleShine : EffectKeys::FxPetSleepIngameUi);
    // Plays on every refresh with a charged pet, not just at the moment it becomes charged.
    if (isCharged)
        EffectManager::Instance()->PlaySystemOnce(EffectKeys::FxGUIPetBarFilledShine, data.fxRoot->Position(), {},
                                                  data.fxRoot, TransformMode::World, MonitorEffectType::LevelUnload);

    const PetSkinsSettings& skins = *IngameData::Settings().pets.skinsSettings;
    const PetSkinType skinType = chargeController->CurrentPetSkinType();
    for (SkeletonGraphic* portrait : data.skeletonGraphics) {
        portrait->skeletonData = skins.GetSkeletonDataAsset(skinType);
        // The skeleton data has just been swapped, so the portrait is built again from the new
        // data.
        portrait->Initialize(true);
        portrait->GetRectTransform().SetAnchoredPosition(skins.FindUiProgressBarAnchoredPosition(skinType));
    }

    // Has to follow the loop above, since the animations belong on the rebuilt skeletons.
    SetPetSkinAnimation();
}

void PetIngameScreenBehaviour::PlayPanelEffect(std::string_view key) {
    // One handler tracks the panel effect. The running effect goes back before the handler is
    // overwritten, as nothing here could return it afterwards.
    effectHandler.ReturnToPool();
    effectHandler = EffectManager::Instance()->CreateSystem(key, false, data.fxRoot->Position(), {}, data.fxRoot);
    if (!effectHandler) return;
    effectHandler->transform->SetLocalScale(1.0f);
    effectHandler->Play();
}

void PetIngameScreenBehaviour::SetPetSkinAnimation() {
    const IPetsService& pets = *GameServices::Instance()->PetsService();
    const PetAnimationSettings& names = *IngameData::Settings().pets.animationSettings;
    const bool isCharged = chargeController->IsCurrentPetCharged();
    // Follows the real charge alone, even where the tutorial counts the pet as charged below.
    const std::string& idle = isCharged ? names.idleName : names.sleepIdleAnimationName;

    for (SkeletonGraphic* portrait : data.skeletonGraphics) {
        if (isCharged || pets.TutorialController()->ShouldReckonPetCharged()) {
            SkeletonUtility::SafeSetAnimation(portrait, names.wakeUpAnimationName);
            // Queued instead of set, so that the wake-up plays first.
            SkeletonUtility::SafeAddAnimation(portrait, idle, 0, true);
        } else {
            SkeletonUtility::SafeSetAnimation(portrait, idle, 0, true);
        }

        // An invoked pet has no portrait in the panel. ActiveButton_OnClick relies on this and
        // calls the method again right after the invoke.
        portrait->sceneObject->SetActive(!pets.InvokeController()->WasPetInvoked());
    }
}

void PetIngameScreenBehaviour::UpdateInterimBars() {
    // The interim bars run ahead of the stored charge: with 30 points stored and 12 received on
    // this level they show 42, while UpdateAllBars passes 30 to every bar.
    const float points = chargeController->CurrentChargePointsCount() + chargeController->RecievedChargePointsOnLevel();
    for (UiPetsChargeInterimProgressBar* bar : data.interimChargeBars) bar->UpdateProgress(points);
}

void PetIngameScreenBehaviour::UpdateAllBars() {
    for (UiProgressBar* bar : Bars()) bar->UpdateProgress(chargeController->CurrentChargePointsCount());
    const Button* button =
        chargeController->IsCurrentPetCharged() ? data.callPetButtonActive : data.callPetButtonInactive;
    // Bounces the button that matches the charge, which is the one RefreshVisual shows.
    button->GetComponent<Animator>()->SetTrigger("Bounce");
}

void PetIngameScreenBehaviour::ActiveButton_OnClick() {
    PlayPanelEffect(EffectKeys::FxGUIPetBarUsed);
    // The invoke has to precede SetPetSkinAnimation, which asks whether the pet was invoked in
    // order to hide the portraits.
    GameServices::Instance()->PetsService()->InvokeController()->InvokePetForLevel(
        chargeController->CurrentPetSkinType());
    SetPetSkinAnimation();
    // The tween is tagged with this object so that Deinitialize can kill it.
    IngameData::Settings().pets.levelSettings->petButtonAlphaAnimation.Play(
        {this, [this](float alpha) { data.whiteBackImageCanvasGroup->alpha = alpha; }}, this);
    // Raised last, so listeners find the pet invoked and the panel already changed.
    OnInvokePet.Raise();
}

void PetIngameScreenBehaviour::InactiveButton_OnClick() {
    if (data.uiPetChargeButton->AllowShow()) data.uiPetChargeButton->Show();
}

void PetIngameScreenBehaviour::Charge_OnCharged() {
    // With a trial skin in use, a full charge leaves the panel as it is.
    if (!chargeController->IsUseTrialPetSkin()) RefreshVisual();
}

void PetIngameScreenBehaviour::Invoke_OnShouldInvokePetForLevel() {
    // A trial pet gets no joystick and no movement hint.
    if (chargeController->IsUseTrialPetSkin()) return;

    GameServices::Instance()->LevelControllerService()->PetsInputLevelController()->SetupJoystick(data.petMoveJoystick);
    data.petMoveJoystick->sceneObject->SetActive(true);
    tutorialMoveAnimator =
        Instantiate(IngameData::Settings().tutorialSettings->FindTutorialTemplatesAnimator(TutorialType::PetMove),
                    data.tutorialRoot);
    // The hint stays until the pet first moves or all targets are hit.
    PetMoveComponent::OnMoveStarted.AddOnce(this, &PetIngameScreenBehaviour::Move_OnMoveStarted);
    UpdateInterimBars();
}

void PetIngameScreenBehaviour::Invoke_OnRecallPetForLevel() {
    // The refresh goes first because it switches to the button that fits the current charge, and
    // UpdateAllBars then bounces that button.
    RefreshVisual();
    UpdateAllBars();
    EffectManager::Instance()->PlaySystemOnce(EffectKeys::FxGuiPetBarAppear, {}, {},
                                              data.callPetButtonMainRoot->transform, TransformMode::Local,
                                              MonitorEffectType::LevelUnload);
}

void PetIngameScreenBehaviour::Move_OnMoveStarted() {
    // Also called directly when all targets are hit. No pet may have been invoked by then, so
    // there may be nothing to remove and no hint to hide.
    PetMoveComponent::OnMoveStarted.RemoveAll(this);
    if (tutorialMoveAnimator) tutorialMoveAnimator->SetTrigger("Hide");
}

void PetIngameScreenBehaviour::Souls_OnAllTrailsMoveFinish() {
    // Trails can also finish in the middle of a level. The interim bars have followed them by
    // then, and the full update waits until all targets are hit.
    if (LevelsManager::Instance()->GetLevel()->CurrentState() == LevelState::AllTargetsHitted) UpdateAllBars();
}

void PetIngameScreenBehaviour::Level_OnLevelStateChanged(LevelState state) {
    if (state != LevelState::AllTargetsHitted) return;
    // Hiding the offer has its button listen again, so that comes first.
    data.uiPetChargeButton->Hide();
    DeinitializeButtons();
    // Hides the hint even if the pet never moved, by running the handler without its event.
    Move_OnMoveStarted();
}

}  // namespace Inkvale
