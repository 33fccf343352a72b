/*
 * Keeps views in the order they were added and renumbers them all after each change; the overlay
 * values follow from the last view.
 */
#include "presentation/views/ViewManager.h"

#include "engine/scene/SceneObject.h"
#include "presentation/views/AnimatorView.h"

namespace Inkvale {

void ViewManager::AddViewInfo(AnimatorView* view) {
    views.emplace_back(view);
    Recalculate();
}

void ViewManager::RemoveLastViewInfo(AnimatorView* view) {
    // Removes the view wherever it stands, not only at the end.
    std::erase(views, view);
    Recalculate();
}

void ViewManager::Recalculate() {
    // Destroyed views go first, so they neither take up a place nor get called below.
    std::erase_if(views, [](const AnimatorView* view) { return !view || view->sceneObject->IsDestroyed(); });

    int place = 0;
    for (AnimatorView* view : views) {
        ++place;
        view->SetSortingOrder(CalculateSortingOrder(place));
        view->SetZPosition(CalculateZPosition(place));
        view->SetVisualOrderSettings();
    }
    // Without views the overlay keeps its previous values.
    if (views.empty()) return;
    sortingOrderForOverlay = views.back()->SortingOrder() + AdditionalSortingOrderValueForOverlay;
    zDistanceForOverlay = views.back()->ZPosition() - AdditionalZDistanceForOverlay;
}

}  // namespace Inkvale
