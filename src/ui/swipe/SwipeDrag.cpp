/*
 * Holds the arithmetic of a drag, while moving the content is left to the caller. Start must come
 * before IsFlick, which measures from the stored position and time, and UpdateBounds before
 * CalculateOffset, which compares the stored boxes. RubberDelta depends on its arguments alone.
 */
#include "ui/swipe/SwipeDrag.h"

#include <cmath>

#include "engine/base/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/events/PointerEventData.h"

namespace Inkvale {

bool SwipeDrag::IsPrimary(const PointerEventData& pointer) {
    if (!hasPrimaryPointer) {
        primaryPointer = pointer.pointerId;
        hasPrimaryPointer = true;
    }
    return pointer.pointerId == primaryPointer;
}

void SwipeDrag::Start(const PointerEventData& pointer, const RectTransform& content) {
    dragStartPos = pointer.position;
    startTime = Time::Now();
    pointerStartLocalCursor = pointer.LocalPosition(content);
}

void SwipeDrag::UpdateBounds(const RectTransform& view, const RectTransform& content) {
    viewBounds = view.GetRect();
    contentBounds = content.RectIn(view);
    // Widens the box around the pivot: at pivot 0 the left edge stays, at 1 the right edge stays,
    // and at 0.5 both sides grow equally. Without this, a narrow content would always leave an end
    // uncovered.
    if (viewBounds.width > contentBounds.width) {
        const float centre = contentBounds.x + contentBounds.width / 2.0f -
                             (viewBounds.width - contentBounds.width) * (content.Pivot().x - 0.5f);
        contentBounds.width = viewBounds.width;
        contentBounds.x = centre - contentBounds.width / 2.0f;
    }
}

bool SwipeDrag::IsFlick(Vector2 pointerPosition, SwipeType axis, float velocityThreshold, float swipeTime) {
    velocity = pointerPosition - dragStartPos;
    const float along = std::abs(axis == SwipeType::Horizontal ? velocity.x : velocity.y);
    const float across = std::abs(axis == SwipeType::Horizontal ? velocity.y : velocity.x);
    // An exact diagonal is no flick, as the comparison is strict.
    return along > across && along > velocityThreshold && Time::Now() - startTime < swipeTime;
}

// The result is signed, the shift that closes the gap. With a view from 0 to 300 and content from
// -600 to 300, a delta of -40 puts the right edge at 260 and gives 40, while a delta of 50 gives
// 0.
Vector2 SwipeDrag::CalculateOffset(Vector2 delta, SwipeType axis) const {
    Vector2 offset{};
    if (axis == SwipeType::Vertical) {
        if (viewBounds.YMax() > contentBounds.YMax() + delta.y) {
            offset.y = viewBounds.YMax() - (contentBounds.YMax() + delta.y);
        } else if (viewBounds.y < contentBounds.y + delta.y) {
            offset.y = viewBounds.y - (contentBounds.y + delta.y);
        }
    } else {
        if (viewBounds.x < contentBounds.x + delta.x) {
            offset.x = viewBounds.x - (contentBounds.x + delta.x);
        } else if (viewBounds.XMax() > contentBounds.XMax() + delta.x) {
            offset.x = viewBounds.XMax() - (contentBounds.XMax() + delta.x);
        }
    }
    return offset;
}

// Grows ever more slowly with the pull: for a view of 500 and a factor of 0.5, a pull of 100 gives
// about 45 and one of 1000 gives 250. `viewSize` is a divisor and must not be 0.
float SwipeDrag::RubberDelta(float overStretching, float viewSize, float elasticRubberFactor) {
    const float sign = overStretching >= 0.0f ? 1.0f : -1.0f;
    return sign * (1.0f - 1.0f / (std::abs(overStretching) * elasticRubberFactor / viewSize + 1.0f)) * viewSize;
}

}  // namespace Inkvale
