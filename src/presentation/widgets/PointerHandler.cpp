/*
 * Measures a drag from its first point and raises one swipe once it is long enough.
 */
#include "presentation/widgets/PointerHandler.h"

#include "engine/render/Screen.h"
#include "engine/ui/events/PointerEventData.h"

namespace Inkvale {

void PointerHandler::OnBeginDrag(const PointerEventData& pointer) {
    isDragging = true;
    beginDragPoint = pointer.position;
}

void PointerHandler::OnDrag(const PointerEventData& pointer) {
    const Vector2 way = pointer.position - beginDragPoint;
    // Pixels become inches: at 160 dots per inch, 280 pixels reach 1.75.
    if (!isDragging || glm::length(way) / Screen::Dpi() < swipeSensitive) return;
    EndDragging();
    (way.x < 0.0f ? OnLeftSwipe : OnRightSwipe).Raise();
}

}  // namespace Inkvale
