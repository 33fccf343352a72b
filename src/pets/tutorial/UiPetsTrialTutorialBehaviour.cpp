/*
 * Sets a trial pet, charges it, calls it and then waits for its recall. The recall reveals the
 * hidden part of the lesson and moves the screen on to the bar's lesson.
 */
#include "pets/tutorial/UiPetsTrialTutorialBehaviour.h"

#include "core/services/GameServices.h"
#include "core/skins/PetSkinType.h"
#include "core/tutorial/TutorialType.h"
#include "engine/scene/SceneObject.h"
#include "pets/actor/components/PetInvokeComponent.h"
#include "pets/service/IPetsService.h"
#include "pets/service/PetsChargeController.h"
#include "pets/service/PetsInvokeController.h"
#include "pets/tutorial/PetsTutorialController.h"
#include "pets/tutorial/UiPetsChargeTutorialScreen.h"

namespace Inkvale {

UiPetsTrialTutorialBehaviour::UiPetsTrialTutorialBehaviour(const PetLessonData& data,
                                                           UiPetsChargeTutorialScreen* screen)
    : data(data), screen(screen) {}

void UiPetsTrialTutorialBehaviour::Enable() {
    data.back->SetActive(false);
    // Subscribing comes before the pet is called, so that its recall cannot be missed.
    PetInvokeComponent::OnRecallPetForLevel.Add(this, &UiPetsTrialTutorialBehaviour::Invoke_OnRecallPetForLevel);

    const IPetsService& pets = *GameServices::Instance()->PetsService();
    const PetSkinType petSkinType = PetsTutorialController::GetTrialSkinType(data.tutorialType);
    pets.ChargeController()->SetTrialPetSkin(petSkinType);
    // This call names no skin, so the trial skin has to be set before it.
    pets.ChargeController()->ChargeCurrentPet();
    if (screen->FindIngameScreenOrComplete()) pets.InvokeController()->InvokePetForLevel(petSkinType);
}

void UiPetsTrialTutorialBehaviour::Disable() {
    // The event is static and outlasts the lesson, so the subscription must not stay behind.
    PetInvokeComponent::OnRecallPetForLevel.RemoveAll(this);
}

void UiPetsTrialTutorialBehaviour::Invoke_OnRecallPetForLevel() {
    data.back->SetActive(true);
    // Keep this last: the screen lets go of this behaviour during the call.
    screen->CompleteTutorial(TutorialType::PetChargePoints);
}

}  // namespace Inkvale
