#pragma once

#include <vector>

#include "core/animation/ValueAnimation.h"
#include "core/lifecycle/IDeinitializable.h"
#include "core/lifecycle/IInitializable.h"
#include "engine/base/Object.h"
#include "engine/base/Ref.h"

namespace Inkvale {

class Canvas;
class GraphicRaycaster;
class Image;
class IUiOverlayTutorialObject;
class SceneObject;

/// Darkens a screen and lifts some of its elements above the fade.
class UiOverlayTutorialHelper final : public Object, public IInitializable, public IDeinitializable {
public:
    /// With `shouldAddGraphicRaycast` the lifted elements take touches.
    UiOverlayTutorialHelper(Image* fadeImage, const FactorAnimation& fadeAnimation, bool shouldAddGraphicRaycast);

    /// Takes their scene objects now, so the elements themselves need not last.
    void SetupOverlayedObjects(const std::vector<const IUiOverlayTutorialObject*>& elements);
    void SetupSortingOrder(int order) { proposeSortingOrder = order; }

    void Initialize() override {}
    /// Removes the overlay at once; the callback of a running `StopTutorial` is dropped.
    void Deinitialize() override;

    void PlayTutorial();
    void StopTutorial(Callback<> callback = nullptr);
    void SetInputEnabled(bool value);

private:
    void Fade(bool isReversed, Callback<> callback);
    void RemoveOverlay();

    Ref<Image> fadeImage;
    FactorAnimation fadeAnimation;
    bool shouldAddGraphicRaycast;
    int proposeSortingOrder = 16;
    std::vector<Ref<SceneObject>> overlayElements;
    std::vector<Ref<Canvas>> tutorialCanvases;
    std::vector<Ref<GraphicRaycaster>> tutorialGraphicRaycasters;
};

}  // namespace Inkvale
