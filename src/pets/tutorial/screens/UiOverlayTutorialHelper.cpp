/*
 * Fades an image in over a screen and gives each chosen object a canvas of its own at a common
 * sorting order, until the fade runs backwards and the canvases go. The objects and the order must
 * be set before `PlayTutorial`, which reads them once. The lists of added components record what
 * `RemoveOverlay` has to destroy.
 */
#include "pets/tutorial/screens/UiOverlayTutorialHelper.h"

#include "engine/animation/tween/Tweens.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/events/GraphicRaycaster.h"
#include "engine/ui/graphics/Image.h"
#include "pets/tutorial/screens/IUiOverlayTutorialObject.h"

namespace Inkvale {

UiOverlayTutorialHelper::UiOverlayTutorialHelper(Image* fadeImage, const FactorAnimation& fadeAnimation,
                                                 bool shouldAddGraphicRaycast)
    : fadeImage(fadeImage), fadeAnimation(fadeAnimation), shouldAddGraphicRaycast(shouldAddGraphicRaycast) {}

void UiOverlayTutorialHelper::SetupOverlayedObjects(const std::vector<const IUiOverlayTutorialObject*>& elements) {
    overlayElements.clear();
    for (const IUiOverlayTutorialObject* element : elements)
        overlayElements.emplace_back(element->OverlayTutorialObject());
}

void UiOverlayTutorialHelper::Deinitialize() {
    RemoveOverlay();
    // `Fade` plays under `this`, so a fade that is still running ends here too.
    Tweens::Kill(this);
}

void UiOverlayTutorialHelper::PlayTutorial() {
    fadeImage->sceneObject->SetActive(true);
    fadeImage->SetAlpha(0.0f);
    Fade(false, nullptr);
    for (SceneObject* element : overlayElements) {
        // An object that is null, or gone since the setup, is skipped.
        if (element == nullptr) continue;
        tutorialCanvases.push_back(element->AddComponent<Canvas>());
        tutorialCanvases.back()->sortingOrder = proposeSortingOrder;
        if (shouldAddGraphicRaycast) tutorialGraphicRaycasters.push_back(element->AddComponent<GraphicRaycaster>());
    }
}

void UiOverlayTutorialHelper::StopTutorial(Callback<> callback) {
    // Put first, so that the caller's callback runs once the overlay is gone.
    Callback<> finish{this, &UiOverlayTutorialHelper::RemoveOverlay};
    finish += callback;
    Fade(true, std::move(finish));
}

void UiOverlayTutorialHelper::SetInputEnabled(bool value) {
    // Empty unless `shouldAddGraphicRaycast` was set.
    for (GraphicRaycaster* raycaster : tutorialGraphicRaycasters) {
        if (raycaster != nullptr) raycaster->SetEnabled(value);
    }
}

void UiOverlayTutorialHelper::Fade(bool isReversed, Callback<> callback) {
    fadeAnimation.Play({fadeImage.Get(), &Image::SetAlpha}, this, std::move(callback), isReversed);
}

void UiOverlayTutorialHelper::RemoveOverlay() {
    // Each list is emptied before its loop, so a second call, as when `Deinitialize` follows a
    // finished `StopTutorial`, destroys nothing twice.
    for (GraphicRaycaster* raycaster : std::exchange(tutorialGraphicRaycasters, {})) Destroy(raycaster);
    for (Canvas* canvas : std::exchange(tutorialCanvases, {})) Destroy(canvas);
    if (fadeImage) fadeImage->sceneObject->SetActive(false);
}

}  // namespace Inkvale
