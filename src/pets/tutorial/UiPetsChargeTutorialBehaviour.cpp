/*
 * Ends the bar's lesson at a press of the lesson's own close button, by way of the base class's
 * Complete.
 */
#include "pets/tutorial/UiPetsChargeTutorialBehaviour.h"

#include "engine/ui/controls/Button.h"
#include "pets/tutorial/PetLessonData.h"
#include "pets/tutorial/UiPetsChargeTutorialScreen.h"

namespace Inkvale {

void UiPetsChargeTutorialBehaviour::InitializeButtons() {
    data.closeButton->OnClick.AddOnce(this, &UiPetsChargeTutorialBehaviour::Complete);
}

void UiPetsChargeTutorialBehaviour::DeinitializeButtons() {
    data.closeButton->OnClick.RemoveAll(this);
}

}  // namespace Inkvale
