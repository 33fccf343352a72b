/*
 * Runs a lesson that points at the pet's button while the overlay helper handles the fade. Enable
 * prepares the helper and creates the pointer; Complete starts the pointer's hiding and informs
 * the screen; Deinitialize shuts the helper down and destroys the pointer.
 */
#include "pets/tutorial/UiPetsOverlayTutorialBehaviour.h"

#include "engine/animation/animator/Animator.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/graphics/Image.h"
#include "pets/tutorial/UiPetsChargeTutorialScreen.h"
#include "pets/tutorial/screens/UiOverlayTutorialCommonObject.h"
#include "pets/tutorial/screens/UiOverlayTutorialHelper.h"
#include "pets/ui/IPetLevelScreen.h"

namespace Inkvale {

UiPetsOverlayTutorialBehaviour::UiPetsOverlayTutorialBehaviour(const PetLessonData& data,
                                                               UiPetsChargeTutorialScreen* screen, bool canPressButton)
    : data(data),
      screen(screen),
      uiTutorial(Make<UiOverlayTutorialHelper>(data.fadeImage, data.fadeAnimation, canPressButton)) {}

void UiPetsOverlayTutorialBehaviour::Enable() {
    data.root->SetActive(true);
    const IPetLevelScreen* ingame = screen->FindIngameScreenOrComplete();
    // The screen has already completed the tutorial in this case. petVisual stays unset, which is
    // why the later uses check it.
    if (!ingame) return;

    SceneObject* button = ingame->CallPetButtonMainRoot();
    const UiOverlayTutorialCommonObject lifted(button);
    uiTutorial->Initialize();
    uiTutorial->SetupOverlayedObjects({&lifted});
    // With the screen at order 10, the helper is given 11.
    uiTutorial->SetupSortingOrder(screen->SortingOrder() + 1);
    uiTutorial->PlayTutorial();

    petVisual = Instantiate(data.petVisualTemplate, button->transform);
    // Puts the pointer exactly on the button, whatever offset the template has.
    petVisual->transform->SetPosition(button->transform->Position());
    petVisual->SetTrigger("Show");
}

void UiPetsOverlayTutorialBehaviour::Disable() {
    uiTutorial->Deinitialize();
}

void UiPetsOverlayTutorialBehaviour::Deinitialize() {
    Disable();
    // Removes the whole pointer object, not just its Animator.
    if (petVisual) Destroy(petVisual->sceneObject);
}

void UiPetsOverlayTutorialBehaviour::Complete() {
    if (petVisual) petVisual->SetTrigger("Hide");
    uiTutorial->SetInputEnabled(false);
    screen->CompleteTutorial();
}

}  // namespace Inkvale
