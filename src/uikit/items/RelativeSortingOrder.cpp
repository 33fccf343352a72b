/*
 * Gives a renderer the sorting layer of its screen or popup and an order offset from it, through
 * Apply or on enabling.
 */
#include "uikit/items/RelativeSortingOrder.h"

#include "engine/render/Renderer.h"
#include "uikit/items/UiPopup.h"
#include "uikit/items/UiScreen.h"

namespace Inkvale::UiKit {

void RelativeSortingOrder::Fields(FieldVisitor& visit) {
    Component::Fields(visit);
    visit("isDynamic", isDynamic);
    visit("order", order);
}

void RelativeSortingOrder::Apply(std::string_view layerName, int rootOrder) {
    const Ref<Renderer> renderer = GetComponent<Renderer>();
    if (!renderer) return;
    // A rootOrder of 100 and an order of -1 give 99.
    renderer->sortingOrder = rootOrder + order;
    renderer->sortingLayer = SortingLayer::Named(layerName);
}

void RelativeSortingOrder::OnEnable() {
    if (!isDynamic) return;
    Ref<UiItem> item = GetComponentInParent<UiScreen>();
    // Tried only when no screen is found; with neither, nothing changes.
    if (!item) item = GetComponentInParent<UiPopup>();
    if (item) Apply(item->SortingLayerName(), item->SortingOrder());
}

}  // namespace Inkvale::UiKit
