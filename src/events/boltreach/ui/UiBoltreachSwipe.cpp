/*
 * Scrolls a tall content so that one of its points is in view, by drag or by call. Dragging moves
 * the content directly and notes whether the movement counts as a flick; release picks the point
 * and hands over to GoToPoint, which tweens there. Both ways move the content through
 * ApplyPosition, which keeps the drag bounds in step. A new drag or a new target stops the running
 * tween.
 */
#include "events/boltreach/ui/UiBoltreachSwipe.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Fields.h"
#include "engine/ui/RectTransform.h"

namespace Inkvale {

void UiBoltreachSwipe::Fields(FieldVisitor& visit) {
    UiBehaviour::Fields(visit);
    visit("points", points);
    visit("currentPoint", currentPoint);
    visit("content", content);
    visit("canvasTransform", canvasTransform);
    visit("swipeCentrScreen", swipeCentrScreen);
    visit("swipeTime", swipeTime);
    visit("swipeVelocityThreshold", swipeVelocityThreshold);
    visit("maskContent", maskContent);
    visit("isInteractable", isInteractable);
    visit("tweenTime", tweenTime);
    visit("ease", ease);
}

Vector2 UiBoltreachSwipe::PointTarget(int k) const {
    const float contentHeight = content->Height();
    const Vector2 point = points[k]->AnchoredPosition();
    const float canvasHeight = canvasTransform ? canvasTransform->Height() : GetRectTransform().Height();
    // Near the end of the content the point can't be centred, so the end is aligned instead. With
    // a content of 3000 and a canvas of 1000, a point at 2800 has 200 left, under 500, and gives
    // 2000; one at 1200 is centred at 700; one at 300 would give -200 and is held at 0.
    if (contentHeight - point.y < canvasHeight * 0.5f) return {point.x, contentHeight - canvasHeight};
    if (swipeCentrScreen) return {point.x, std::max(point.y - canvasHeight * 0.5f, 0.0f)};
    return point;
}

void UiBoltreachSwipe::GoToPoint(int k, Callback<> callback) {
    if (!SwipeSnap::IsPage(k, PointCount())) return;
    // The index changes even if the content is missing or inactive; then nothing moves and the
    // callback is not called. OnPointChanged is not raised here, only by a flick.
    currentPoint = k;
    if (!sceneObject->IsActiveInHierarchy() || !content) return;
    tweenPageRoutine.Stop();
    tweenPageRoutine = StartRoutine(TweenPoint(-PointTarget(k), std::move(callback)));
}

void UiBoltreachSwipe::GoToNextPoint() {
    if (IsWithinPointCount(currentPoint + 1)) GoToPoint(currentPoint + 1);
}

void UiBoltreachSwipe::GoToPreviousPoint() {
    if (IsWithinPointCount(currentPoint - 1)) GoToPoint(currentPoint - 1);
}

Routine UiBoltreachSwipe::TweenPoint(Vector2 target, Callback<> callback) {
    co_await SwipeSnap::Run(content->AnchoredPosition(), target, ease, tweenTime,
                            [this](Vector2 position) { ApplyPosition(position); });
    // Cleared before the callback, which may call GoToPoint itself; clearing afterwards would wipe
    // the handle of the new tween.
    tweenPageRoutine = {};
    callback();
    OnSwipeEnd.Raise();
}

void UiBoltreachSwipe::ApplyPosition(Vector2 position) {
    // Moves too small to matter are dropped, sparing the bounds update.
    if (SwipeSnap::DistanceSquared(position, content->AnchoredPosition()) < SwipeSnap::SameSquaredDistance) return;
    content->SetAnchoredPosition(position);
    drag.UpdateBounds(GetRectTransform(), *content);
}

void UiBoltreachSwipe::OnBeginDrag(const PointerEventData& pointer) {
    if (!isInteractable || !content || !drag.IsPrimary(pointer)) return;
    OnSwipeBegin.Raise();
    tweenPageRoutine.Stop();
    tweenPageRoutine = {};
    drag.Start(pointer, *content);
}

void UiBoltreachSwipe::OnDrag(const PointerEventData& pointer) {
    if (!isInteractable || !content || !drag.IsPrimary(pointer)) return;
    drag.UpdateBounds(GetRectTransform(), *content);
    // Measured in the content's own space, which moves along, so this is only the distance still
    // to catch up and is added to the present position.
    const Vector2 delta = pointer.LocalPosition(*content) - drag.pointerStartLocalCursor;
    // Only the horizontal ends give; vertically the content follows the finger.
    const float offset = drag.CalculateOffset(delta, SwipeType::Horizontal).x;
    Vector2 position = content->AnchoredPosition() + delta + Vector2{offset, 0.0f};
    if (offset != 0.0f) position.x -= SwipeDrag::RubberDelta(offset, drag.viewBounds.width, ElasticRubberFactor);
    ApplyPosition(position);
    // Judged anew at each drag event, so the last one before release decides.
    drag.isSwipe = drag.IsFlick(pointer.position, SwipeType::Vertical, swipeVelocityThreshold, swipeTime);
}

void UiBoltreachSwipe::OnEndDrag(const PointerEventData& pointer) {
    if (!isInteractable || !content || !drag.IsPrimary(pointer)) return;
    drag.ReleasePrimary();
    const int flicked = drag.isSwipe ? SwipeSnap::Flicked(currentPoint, PointCount(), drag.velocity.y) : currentPoint;
    if (flicked != currentPoint) {
        currentPoint = flicked;
        OnPointChanged.Raise(flicked);
    }
    // Runs without a flick too, to snap the content back to the current point.
    GoToPoint(currentPoint);
    drag.isSwipe = false;
}

}  // namespace Inkvale
