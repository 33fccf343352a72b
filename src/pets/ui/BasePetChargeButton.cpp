/*
 * Runs the life of a charge offer: `Show` raises the bubble and starts a timer, and the timer, a
 * successful video or a derived class ends it through `Hide`. `isShowing` ties these together, as
 * it keeps `AllowShow` from passing twice and makes a second `Hide` harmless. The timer is a
 * scheduled call on this object, and a new one replaces the old.
 */
#include "pets/ui/BasePetChargeButton.h"

#include <utility>

#include "core/keys/AudioKeys.h"
#include "core/keys/EffectKeys.h"
#include "core/services/GameServices.h"
#include "core/settings/IngameData.h"
#include "engine/animation/animator/Animator.h"
#include "engine/base/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "foundation/scheduling/Scheduler.h"
#include "pets/service/IPetsService.h"
#include "pets/service/PetsChargeController.h"
#include "pets/tutorial/PetsTutorialController.h"
#include "pets/ui/PetUiSettings.h"
#include "presentation/effects/EffectManager.h"
#include "presentation/sound/SoundManager.h"
#include "presentation/video/BaseRewardedVideoButton.h"

namespace Inkvale {

void BasePetChargeButton::Fields(FieldVisitor& visit) {
    Component::Fields(visit);
    visit("mainAnimator", mainAnimator);
    visit("rewardedVideoButton", rewardedVideoButton);
}

void BasePetChargeButton::Initialize() {
    rewardedVideoButton->Initialize("pet_charge");
    rewardedVideoButton->SetupTicksCount(
        RoundToInt(IngameData::Settings().pets.uiSettings->uiChargeButtonAdditionalDelay));
    rewardedVideoButton->OnVideoShowEnded.AddOnce(this, &BasePetChargeButton::Video_OnVideoShowEnded);
}

void BasePetChargeButton::Deinitialize() {
    CancelHide();
    rewardedVideoButton->OnVideoShowEnded.RemoveAll(this);
    rewardedVideoButton->Deinitialize();
    // Undoes `InitializeButtons`, which `Initialize` leaves to the derived class.
    rewardedVideoButton->DeinitializeButtons();
}

bool BasePetChargeButton::AllowShow() const {
    const IPetsService& pets = *GameServices::Instance()->PetsService();
    return !isShowing && pets.ChargeController()->IsActive() && !pets.ChargeController()->IsCurrentPetCharged() &&
           !pets.TutorialController()->ShouldReckonPetCharged();
}

void BasePetChargeButton::Show() {
    sceneObject->SetActive(true);
    // A trigger stays set until a transition uses it, so a leftover "Hide" could close the bubble
    // as soon as it opens.
    mainAnimator->ResetTrigger("Hide");
    mainAnimator->SetTrigger("Show");
    HideAfter(IngameData::Settings().pets.uiSettings->uiChargeButtonDisableDelay);
    isShowing = true;
    OnShowButton.Raise();
}

void BasePetChargeButton::Hide() {
    // The flag falls before `OnHideButton` is raised, so a listener that asks `AllowShow` is not
    // refused on its account.
    if (!std::exchange(isShowing, false)) return;

    // When something other than the timer hides the bubble, the old call would still be waiting
    // and would cut the next showing short.
    CancelHide();
    EffectManager::Instance()->CreateSystem(EffectKeys::FxGUISleepBubbleExplode, false, transform->Position(), {},
                                            transform);
    mainAnimator->ResetTrigger("Show");
    mainAnimator->SetTrigger("Hide");
    rewardedVideoButton->StopWaiting();
    OnHideButton.Raise();
}

void BasePetChargeButton::CancelHide() {
    Scheduler::Instance()->UnscheduleAllMethodForTarget(this);
}

void BasePetChargeButton::HideAfter(float seconds) {
    // Cancelled even when no new call follows. With 2 seconds left and `seconds` at 5, the bubble
    // goes 5 seconds from now, not 2.
    CancelHide();
    if (HidesByItself()) Scheduler::Instance()->CallMethodWithDelay(this, &BasePetChargeButton::Hide, seconds);
}

void BasePetChargeButton::Video_OnVideoShowEnded(AdActionResultType result) {
    if (result != AdActionResultType::Success)
        return HideAfter(IngameData::Settings().pets.uiSettings->uiChargeButtonAdditionalDelay);

    // Charged before `Hide`, so that the listeners of `OnHideButton` already find the pet charged.
    GameServices::Instance()->PetsService()->ChargeController()->ChargeCurrentPet();
    Hide();
    SoundManager::Instance()->PlaySound(AudioKeys::Ingame::CHALLENGE_PROGRESSBAR_RISEUP);
}

}  // namespace Inkvale
