/*
 * Implements a paged swipe, horizontal or vertical, by moving one content rectangle that holds
 * equally sized pages. Dragging shifts the content directly with a rubber pull at the edges, and
 * letting go starts a tween to the current page or to a neighbour after a flick. Drag and tween
 * both move it through ApplyPosition, which also reports how far pages are hidden. OnSwipeBegin is
 * raised once a drag passes the sensitivity threshold, and OnSwipeEnd when a tween completes.
 */
#include "events/mansion/ui/UiMansionSwipe.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Fields.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/RectMask.h"
#include "foundation/scheduling/Scheduler.h"

namespace Inkvale {

void UiMansionSwipe::Fields(FieldVisitor& visit) {
    UiBehaviour::Fields(visit);
    visit("swipeType", swipeType);
    visit("elasticRubberFactor", elasticRubberFactor);
    visit("swipeTime", swipeTime);
    visit("swipeVelocityThreshold", swipeVelocityThreshold);
    visit("maskContent", maskContent);
    visit("content", content);
    visit("contentFollower", contentFollower);
    visit("currentScreen", currentScreen);
    visit("spacing", spacing);
    visit("dragSensitivity", dragSensitivity);
    visit("screens", screens);
    visit("isInteractable", isInteractable);
    visit("tweenTime", tweenTime);
    visit("ease", ease);
}

void UiMansionSwipe::Initialize() {
    if (const Ref<RectMask> mask = GetComponent<RectMask>()) mask->SetEnabled(maskContent);
    SetScreenPositionsAndContentWidth();
}

void UiMansionSwipe::Deinitialize() {
    tweenPageRoutine.Stop();
    if (IScheduler* scheduler = Scheduler::InstanceIfExist()) scheduler->UnscheduleAllMethodForTarget(this);
}

// Changing the spacing moves the pages, so the layout is redone at once. The content's own
// position is left as it is until the next move.
void UiMansionSwipe::SetSpacing(float value) {
    spacing = value;
    SetScreenPositionsAndContentWidth();
}

Vector2 UiMansionSwipe::ViewSize() const {
    return GetRectTransform().Size();
}

// Spacing is added once per page and may be negative, which makes pages overlap. With a view of
// 1000 and a spacing of -100, page 2 starts at 2000 - 200 = 1800.
Vector2 UiMansionSwipe::PagePosition(int index) const {
    const Vector2 view = ViewSize();
    const float i = static_cast<float>(index);
    return swipeType == SwipeType::Horizontal ? Vector2{i * view.x + i * spacing, 0.0f}
                                              : Vector2{0.0f, i * view.y + i * spacing};
}

void UiMansionSwipe::SetScreenPositionsAndContentWidth() {
    if (!content) return;
    const Vector2 view = ViewSize();
    // Anchors and pivots sit at the left edge for horizontal swipes and at the bottom edge for
    // vertical ones, so page offsets grow from there and the content moves in the negative
    // direction to reveal later pages.
    const Vector2 corner = swipeType == SwipeType::Horizontal ? Vector2{0.0f, 0.5f} : Vector2{0.5f, 0.0f};
    for (int i = 0; i < ScreenCount(); ++i) {
        RectTransform* page = screens[i].Get();
        if (page == nullptr) continue;
        page->SetAnchors(corner, corner);
        page->SetPivot(corner);
        page->SetSizeDelta(view);
        page->SetLocalScale(Vector3{1.0f});
        page->SetAnchoredPosition(PagePosition(i));
    }
    const float count = static_cast<float>(ScreenCount());
    content->SetAnchors(corner, corner);
    content->SetPivot(corner);
    // The last page has no gap after it, so one spacing is taken off again. Three pages of 1000
    // with -100 give 900 * 3 + 100 = 2800, which is exactly where page 2 ends.
    content->SetSizeDelta(swipeType == SwipeType::Horizontal ? Vector2{(view.x + spacing) * count - spacing, view.y}
                                                             : Vector2{view.x, (view.y + spacing) * count - spacing});
}

void UiMansionSwipe::GoToScreen(int screenNumber) {
    if (!SwipeSnap::IsPage(screenNumber, ScreenCount())) return;
    // The page is stored before the activity check, so an inactive swipe remembers its target, but
    // it neither tweens nor raises OnSwipeEnd.
    currentScreen = screenNumber;
    if (!sceneObject->IsActiveInHierarchy() || !content) return;
    tweenPageRoutine.Stop();
    tweenPageRoutine = StartRoutine(TweenPage(-PagePosition(screenNumber)));
}

void UiMansionSwipe::GoToNextScreen() {
    if (IsWithinScreenCount(currentScreen + 1)) GoToScreen(currentScreen + 1);
}

void UiMansionSwipe::GoToPreviousScreen() {
    if (IsWithinScreenCount(currentScreen - 1)) GoToScreen(currentScreen - 1);
}

Routine UiMansionSwipe::TweenPage(Vector2 target) {
    co_await SwipeSnap::Run(content->AnchoredPosition(), target, ease, tweenTime,
                            [this](Vector2 position) { ApplyPosition(position); });
    // The handle is cleared before the event because a listener may call GoToScreen, and clearing
    // it afterwards would drop the handle of the new tween.
    tweenPageRoutine = {};
    OnSwipeEnd.Raise();
}

void UiMansionSwipe::ApplyPosition(Vector2 position) {
    const Vector2 current = content->AnchoredPosition();
    if (swipeType == SwipeType::Horizontal) {
        position.y = current.y;
    } else {
        position.x = current.x;
    }
    // Each page's hidden share runs from 0 to 1. With a height of 1000 and the content at -1500,
    // page 0 gives 1.5, clamped to 1, page 1 gives 0.5 and page 2 gives 0. This is raised before
    // the early return below, so listeners get it even when the content stays put.
    const float pageHeight = std::abs(ViewSize().y);
    for (int i = 0; i < ScreenCount(); ++i) {
        const float factor = pageHeight > 0.0f ? (std::abs(position.y) - pageHeight * i) / pageHeight : 0.0f;
        OnPageHid.Raise(i, std::clamp(factor, 0.0f, 1.0f));
    }
    if (SwipeSnap::DistanceSquared(position, current) < SwipeSnap::SameSquaredDistance) return;
    content->SetAnchoredPosition(position);
    if (contentFollower) contentFollower->SetAnchoredPosition(position);
    UpdateBounds();
}

void UiMansionSwipe::UpdateBounds() {
    if (content) drag.UpdateBounds(GetRectTransform(), *content);
}

// Callers must have checked content. The start point is taken again on each attempt, so movement
// below the threshold does not make the content jump once the drag begins. A running tween is
// stopped so that it does not compete with the pointer.
bool UiMansionSwipe::TryBeginDrag(const PointerEventData& pointer) {
    drag.Start(pointer, *content);
    if (glm::length(pointer.delta) <= dragSensitivity) return false;
    tweenPageRoutine.Stop();
    tweenPageRoutine = {};
    isDragBegin = true;
    OnSwipeBegin.Raise();
    return true;
}

void UiMansionSwipe::OnBeginDrag(const PointerEventData& pointer) {
    if (!isInteractable || !content || !drag.IsPrimary(pointer)) return;
    TryBeginDrag(pointer);
}

void UiMansionSwipe::OnDrag(const PointerEventData& pointer) {
    if (!isInteractable || !content || !drag.IsPrimary(pointer)) return;
    if (!isDragBegin) {
        TryBeginDrag(pointer);
        return;
    }
    UpdateBounds();
    // The cursor is measured in the content's own space, which moves with the content, so the
    // delta is what still has to be applied and is added to the current position. An offset other
    // than zero means the edge was passed, and the rubber term then lets the content give way
    // partly.
    const Vector2 delta = pointer.LocalPosition(*content) - drag.pointerStartLocalCursor;
    const Vector2 offset = drag.CalculateOffset(delta, swipeType);
    Vector2 position = content->AnchoredPosition() + delta + offset;
    const Vector2 view = drag.viewBounds.Size();
    if (offset.x != 0.0f) position.x -= SwipeDrag::RubberDelta(offset.x, view.x, elasticRubberFactor);
    if (offset.y != 0.0f) position.y -= SwipeDrag::RubberDelta(offset.y, view.y, elasticRubberFactor);
    ApplyPosition(position);
    drag.isSwipe = drag.IsFlick(pointer.position, swipeType, swipeVelocityThreshold, swipeTime);
}

void UiMansionSwipe::OnEndDrag(const PointerEventData& pointer) {
    if (!isInteractable || !content || !drag.IsPrimary(pointer)) return;
    // The pointer is released even if the drag never passed the threshold; in that case no page
    // change or snap follows.
    drag.ReleasePrimary();
    if (!isDragBegin) return;
    ScreenChangeValidate();
    GoToScreen(currentScreen);
    drag.isSwipe = false;
    isDragBegin = false;
}

void UiMansionSwipe::ScreenChangeValidate() {
    // Without a flick the page number stays, so a slow drag returns to the page it began on. The
    // caller's GoToScreen does the movement in both cases.
    if (!drag.isSwipe) return;
    const float v = swipeType == SwipeType::Vertical ? drag.velocity.y : drag.velocity.x;
    const int flicked = SwipeSnap::Flicked(currentScreen, ScreenCount(), v);
    if (flicked == currentScreen) return;
    currentScreen = flicked;
    OnScreenChanged.Raise(flicked);
}

}  // namespace Inkvale
