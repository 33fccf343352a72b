#pragma once

#include "engine/base/Enum.h"
#include "engine/base/Math.h"
#include "engine/base/Rect.h"

namespace Inkvale {

class RectTransform;
struct PointerEventData;

/// Which way a swipe pages.
INKVALE_ENUM(SwipeType, Horizontal = 0, Vertical = 1);

/// What a swipe knows of the drag that moves it: the finger it follows, where and when the drag began, and the boxes
/// of the view and of the content that its elastic ends compare.
struct SwipeDrag {
    double startTime = 0.0;
    /// Whether the drag so far is a flick, by its last drag event.
    bool isSwipe = false;
    /// How far the finger has moved since the drag began, in screen pixels.
    Vector2 velocity{};
    Vector2 dragStartPos{};
    Vector2 pointerStartLocalCursor{};
    Rect contentBounds;
    Rect viewBounds;
    /// The finger that began the present drag; the others are ignored until it ends.
    int primaryPointer = -1;
    bool hasPrimaryPointer = false;

    /// The first finger to come is the one followed; true for it.
    bool IsPrimary(const PointerEventData& pointer);
    /// The drag of the followed finger is over: the next finger to come is followed.
    void ReleasePrimary() { hasPrimaryPointer = false; }
    /// Notes where and when the finger begins, on the screen and in the content.
    void Start(const PointerEventData& pointer, const RectTransform& content);
    /// The view's own box, and the content's in the view's space; a content narrower than the view counts as wide as
    /// it, placed by its pivot.
    void UpdateBounds(const RectTransform& view, const RectTransform& content);
    /// Whether the finger, now at `pointerPosition`, has flicked along the axis: further along it than across, beyond
    /// the threshold, and soon enough after the start. Updates `velocity`.
    bool IsFlick(Vector2 pointerPosition, SwipeType axis, float velocityThreshold, float swipeTime);
    /// How far the content, moved by `delta`, would leave the view uncovered at an end along the axis; zero across it.
    Vector2 CalculateOffset(Vector2 delta, SwipeType axis) const;

    /// How far the content gives when pulled past an end; it never reaches the view's size.
    static float RubberDelta(float overStretching, float viewSize, float elasticRubberFactor);
};

}  // namespace Inkvale
