#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "engine/ui/events/PointerHandlers.h"

namespace Inkvale {

/// Turns a long enough drag over its rectangle into one swipe to the left or the right.
class PointerHandler final : public Component, public IDragHandler {
public:
    void OnBeginDrag(const PointerEventData& pointer) override;
    void OnDrag(const PointerEventData& pointer) override;
    void OnEndDrag(const PointerEventData& pointer) override { EndDragging(); }
    void EndDragging() { isDragging = false; }

    Event<> OnLeftSwipe;
    Event<> OnRightSwipe;

private:
    /// In inches.
    static constexpr float swipeSensitive = 1.75f;

    bool isDragging = false;
    Vector2 beginDragPoint;
};

}  // namespace Inkvale
