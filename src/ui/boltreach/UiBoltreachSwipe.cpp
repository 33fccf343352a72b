/*
 * Moves a content rectangle between a list of points, by drag or by call. During a drag the
 * content follows the pointer, and each movement is judged anew as a quick vertical swipe or not;
 * the end of the drag picks a neighbouring point or keeps the current one. Drags and calls both
 * finish in GoToPoint, whose routine eases the content to its target and then raises OnSwipeEnd. A
 * new drag or jump stops the running routine, so two never move the content at once.
 */
#include "ui/boltreach/UiBoltreachSwipe.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Fields.h"
#include "engine/base/Time.h"
#include "engine/ui/RectTransform.h"
#include "foundation/diagnostics/CustomDebug.h"
#include "ui/swipe/UiMansionSwipe.h"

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

// Needs a valid index and a content. With content 3000 high and a canvas of 1000, a point at y
// 2700 is less than half a canvas from the end and gives 2000, the last full view. With
// swipeCentrScreen, y 1200 gives 700 and y 300 is held at 0.
Vector2 UiBoltreachSwipe::PointTarget(int k) const {
    const float contentHeight = content->Height();
    const Vector2 point = points[k]->AnchoredPosition();
    const float canvasHeight = canvasTransform ? canvasTransform->Height() : GetRectTransform().Height();
    if (contentHeight - point.y < canvasHeight * 0.5f) return {point.x, contentHeight - canvasHeight};
    if (swipeCentrScreen) return {point.x, std::max(point.y - canvasHeight * 0.5f, 0.0f)};
    return point;
}

void UiBoltreachSwipe::GoToPoint(int k, Callback<> callback) {
    if (!IsWithinPointCount(k)) {
        return CustomDebug::LogErrorFormat("Invalid screen number '{0}'. Must be between 0 and {1}", k,
                                           PointCount() - 1);
    }
    // Recorded even if nothing can move now; in that case neither the callback nor OnSwipeEnd
    // follows.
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
    SwipeSnap snap{.from = content->AnchoredPosition(), .target = target};
    snap.last = snap.from;
    while (!snap.IsDone()) {
        ApplyPosition(snap.Step(ease, Time::DeltaTime(), tweenTime));
        co_await Wait::Frame();
    }
    // Cleared before the callback: one that calls GoToPoint stores a new routine here, which a
    // later reset would lose.
    tweenPageRoutine = {};
    callback();
    OnSwipeEnd.Raise();
}

void UiBoltreachSwipe::ApplyPosition(Vector2 position) {
    if (SwipeSnap::DistanceSquared(position, content->AnchoredPosition()) < SwipeSnap::SameSquaredDistance) return;
    content->SetAnchoredPosition(position);
    UpdateBounds();
}

void UiBoltreachSwipe::UpdateBounds() {
    const RectTransform& view = GetRectTransform();
    viewBounds = view.GetRect();
    contentBounds = content->RectIn(view);
    // Narrow content counts as wide as the view, so the edge checks in OnDrag hold for it too.
    // With a view of 400, content of 300 at x 0 and pivot 0.5, the centre is 150 and the bounds
    // run from -50 to 350.
    if (viewBounds.width > contentBounds.width) {
        const float centre = contentBounds.x + contentBounds.width / 2.0f -
                             (viewBounds.width - contentBounds.width) * (content->Pivot().x - 0.5f);
        contentBounds.width = viewBounds.width;
        contentBounds.x = centre - contentBounds.width / 2.0f;
    }
}

// The first pointer asked about claims the drag, and others are refused until OnEndDrag frees it.
// The handlers ask this last, so nothing is claimed while dragging is off.
bool UiBoltreachSwipe::IsPrimary(const PointerEventData& pointer) {
    if (!hasPrimaryPointer) {
        primaryPointer = pointer.pointerId;
        hasPrimaryPointer = true;
    }
    return pointer.pointerId == primaryPointer;
}

void UiBoltreachSwipe::OnBeginDrag(const PointerEventData& pointer) {
    if (!isInteractable || !content || !IsPrimary(pointer)) return;
    OnSwipeBegin.Raise();
    tweenPageRoutine.Stop();
    tweenPageRoutine = {};
    dragStartPos = pointer.position;
    startTime = Time::Now();
    pointerStartLocalCursor = pointer.LocalPosition(*content);
}

void UiBoltreachSwipe::OnDrag(const PointerEventData& pointer) {
    if (!isInteractable || !content || !IsPrimary(pointer)) return;
    UpdateBounds();
    // Measured in the content's own space, which moves along with it, so this is the step still to
    // be followed and not the whole drag.
    const Vector2 delta = pointer.LocalPosition(*content) - pointerStartLocalCursor;
    float offset = 0.0f;
    // Only the horizontal edges resist. With both left edges at 0 and a step of 30, the offset is
    // -30 and cancels the overshoot before the rubber term is applied.
    if (viewBounds.x < contentBounds.x + delta.x) {
        offset = viewBounds.x - (contentBounds.x + delta.x);
    } else if (viewBounds.XMax() > contentBounds.XMax() + delta.x) {
        offset = viewBounds.XMax() - (contentBounds.XMax() + delta.x);
    }
    Vector2 position = content->AnchoredPosition() + delta + Vector2{offset, 0.0f};
    if (offset != 0.0f) position.x -= UiMansionSwipe::RubberDelta(offset, viewBounds.width, ElasticRubberFactor);
    ApplyPosition(position);
    velocity = pointer.position - dragStartPos;
    isSwipe = SwipeValidator(pointer.position);
}

// Despite its name, velocity is the distance from the start of the drag; OnEndDrag reads its sign.
// With a threshold of 100 and a swipeTime of 0.5, a move of (40, -150) after 0.3 passes, but fails
// after 0.6, and (160, -150) fails as sideways.
bool UiBoltreachSwipe::SwipeValidator(Vector2 pointerPosition) {
    velocity = pointerPosition - dragStartPos;
    if (std::abs(velocity.y) <= std::abs(velocity.x)) return false;
    return std::abs(velocity.y) > swipeVelocityThreshold && Time::Now() - startTime < swipeTime;
}

void UiBoltreachSwipe::OnEndDrag(const PointerEventData& pointer) {
    if (!isInteractable || !content || !IsPrimary(pointer)) return;
    hasPrimaryPointer = false;
    if (isSwipe) {
        // At point 2, a y of -150 picks 3 and +150 picks 1. Past either end currentPoint stays,
        // and GoToPoint below brings the content back.
        const int candidate = velocity.y < 0.0f ? currentPoint + 1 : currentPoint - 1;
        if (IsWithinPointCount(candidate)) {
            currentPoint = candidate;
            OnPointChanged.Raise(candidate);
        }
    }
    GoToPoint(currentPoint);
    isSwipe = false;
}

}  // namespace Inkvale
