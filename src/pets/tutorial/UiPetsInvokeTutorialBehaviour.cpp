/*
 * Ends the lesson when the invoke controller reports that the pet was called, not at a press of a
 * lesson button. The controller lives on after the lesson, so the subscription has to be removed.
 */
#include "pets/tutorial/UiPetsInvokeTutorialBehaviour.h"

#include "core/services/GameServices.h"
#include "pets/service/IPetsService.h"
#include "pets/service/PetsInvokeController.h"
#include "pets/tutorial/PetLessonData.h"
#include "pets/tutorial/UiPetsChargeTutorialScreen.h"

namespace Inkvale {

void UiPetsInvokeTutorialBehaviour::InitializeButtons() {
    GameServices::Instance()->PetsService()->InvokeController()->OnInvokePetForLevel.AddOnce(
        this, &UiPetsInvokeTutorialBehaviour::Complete);
}

void UiPetsInvokeTutorialBehaviour::DeinitializeButtons() {
    GameServices::Instance()->PetsService()->InvokeController()->OnInvokePetForLevel.RemoveAll(this);
}

}  // namespace Inkvale
