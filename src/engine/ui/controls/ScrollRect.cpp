/*
 * Moves the content by writing its anchored position, from drags, the wheel, scrollbars and code.
 * The handlers place the content at once; LateUpdate then springs or glides it, refreshes the
 * scrollbars and raises OnValueChanged if the position or the bounds differ from those last
 * reported. MeasureBounds and OffsetAfter are the common ground: they compare content and view in
 * the view's space and say how far the content must go back. Positions mean something only after a
 * layout, hence the EnsureLaidOut calls before measuring. ApplyLayout separately makes the
 * viewport give way to scrollbars that need room.
 */
#include "engine/ui/controls/ScrollRect.h"

#include "engine/base/Fields.h"
#include "engine/base/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/Scrollbar.h"
#include "engine/ui/layout/UiLayout.h"

namespace Inkvale {
namespace {

// In units a second; a slower glide is stopped outright, as decay alone would only approach zero.
constexpr float RestingSpeed = 1.0f;
constexpr float NoticeableLength = 0.01f;
/// Per second, of the finger's velocity into the content's.
constexpr float VelocityBlendRate = 10.0f;
constexpr float WheelSpringSlowdown = 3.0f;

/// One step of a critically damped spring, which never passes its target.
float SpringStep(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    // The floor keeps a smooth time of zero from dividing by zero.
    const float omega = 2.0f / std::max(0.0001f, smoothTime);
    const float x = omega * deltaTime;
    // Approximates exp(-x) without calling it: for x = 1 it gives about 0.368.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float push = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * push) * decay;
    const float result = target + (change + push) * decay;
    // True while the result is still short of the target, from whichever side it comes. Going from
    // 0 to 100, 90 is returned as it is, but 105 becomes 100 and the velocity is cleared.
    if ((target > current) != (result > target)) return result;
    velocity = 0.0f;
    return target;
}

}  // namespace

void ScrollRect::Fields(FieldVisitor& visit) {
    LayoutController::Fields(visit);
    visit("content", content);
    visit("viewport", viewport);
    visit("horizontal", horizontal);
    visit("vertical", vertical);
    visit("movementType", movementType);
    visit("elasticRubberFactor", elasticRubberFactor);
    visit("elasticity", elasticity);
    visit("inertia", inertia);
    visit("decelerationRate", decelerationRate);
    visit("scrollSensitivity", scrollSensitivity);
    visit("horizontalScrollbar", scrollbars[Axis::Horizontal]);
    visit("verticalScrollbar", scrollbars[Axis::Vertical]);
    visit("horizontalScrollbarVisibility", horizontalScrollbarVisibility);
    visit("verticalScrollbarVisibility", verticalScrollbarVisibility);
    visit("horizontalScrollbarSpacing", horizontalScrollbarSpacing);
    visit("verticalScrollbarSpacing", verticalScrollbarSpacing);
}

Vector2 ScrollRect::NormalizedPosition() const {
    const Bounds bounds = MeasureBounds();
    const Vector2 passed = bounds.view.Min() - bounds.content.Min();
    Vector2 position;
    for (const Axis axis : Axis::Both) {
        const float view = bounds.view.Size()[axis];
        const float whole = bounds.content.Size()[axis];
        // Content that fits has no hidden length to divide by, so it reports one end or the other.
        // Otherwise, with a view of 100, content of 300 and 50 of it passed at the low end, the
        // position is 50 / 200 = 0.25.
        const bool fits = whole <= view || Approximately(whole, view);
        position[axis] = fits ? (passed[axis] > 0.0f ? 1.0f : 0.0f) : passed[axis] / (whole - view);
    }
    return position;
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
    for (const Axis axis : Axis::Both) SetNormalizedPosition(axis, position[axis]);
}

void ScrollRect::SetNormalizedPosition(Axis axis, float position) {
    if (!content) return;
    EnsureLaidOut();
    const Bounds bounds = MeasureBounds();
    const float hidden = (bounds.content.Size() - bounds.view.Size())[axis];
    Vector2 shift;
    // The inverse of NormalizedPosition: 0.25 with 200 hidden puts the low edge of the content 50
    // below that of the view.
    shift[axis] = bounds.view.Min()[axis] - position * hidden - bounds.content.Min()[axis];
    // A value that merely restates the current position returns here and so does not stop a glide.
    if (std::abs(shift[axis]) <= NoticeableLength) return;
    content->SetAnchoredPosition(content->AnchoredPosition() + shift);
    velocity[axis] = 0.0f;
}

Scrollbar* ScrollRect::GetScrollbar(Axis axis) const {
    return scrollbars[axis];
}

void ScrollRect::SetScrollbar(Axis axis, Scrollbar* scrollbar) {
    // The old scrollbar must lose its listener before the reference to it is replaced, or it would
    // go on moving this content.
    ListenToScrollbars(false);
    scrollbars[axis] = scrollbar;
    ListenToScrollbars(IsActiveAndEnabled());
    reportedBounds = {};
}

float ScrollRect::RubberDelta(float stretch, float viewLength, float rubberFactor) {
    if (viewLength <= 0.0f) return 0.0f;
    // Approaches the view length but never reaches it. A stretch of 100 in a view of 200 with a
    // factor of 0.55 gives 1 - 1 / 1.275, about 0.216 of the view, or 43 units.
    return Sign(stretch) * (1.0f - 1.0f / (std::abs(stretch) * rubberFactor / viewLength + 1.0f)) * viewLength;
}

void ScrollRect::OnBeginDrag(const PointerEventData& pointer) {
    if (!IsActive()) return;
    // The drag is measured from where the press began, and each later target from this start, so
    // errors do not add up from frame to frame.
    dragStartPointer = pointer.LocalPressPosition(ViewRect());
    dragStartContent = content->AnchoredPosition();
    isDragging = true;
}

void ScrollRect::OnDrag(const PointerEventData& pointer) {
    if (!IsActive() || !isDragging) return;
    Vector2 target = dragStartContent + pointer.LocalPosition(ViewRect()) - dragStartPointer;
    const Vector2 offset = OffsetAfter(target - content->AnchoredPosition());
    // This brings the target back to the edge. An elastic one is then let out again by the
    // softened part: pulled 100 too far in a view of 200, it ends about 43 past the edge. Clamped
    // content stays at the edge, and unrestricted content has a zero offset.
    target += offset;
    if (movementType == MovementType::Elastic) {
        for (const Axis axis : Axis::Both) {
            target[axis] -= RubberDelta(offset[axis], ViewRect().Size()[axis], elasticRubberFactor);
        }
    }
    MoveContent(target);
}

void ScrollRect::OnScroll(const PointerEventData& pointer) {
    if (!IsActive()) return;
    EnsureLaidOut();
    Vector2 delta = pointer.scrollDelta * Vector2(1.0f, -1.0f);
    if (horizontal != vertical) {
        // Either way of turning the wheel moves a list of one axis.
        const Axis axis = horizontal ? Axis::Horizontal : Axis::Vertical;
        if (std::abs(delta[axis.Other()]) > std::abs(delta[axis])) delta[axis] = delta[axis.Other()];
    }
    // Makes the spring softer in the next LateUpdate, which clears the mark after use.
    wasWheeled = true;
    delta *= scrollSensitivity;
    if (movementType == MovementType::Clamped) delta += OffsetAfter(delta);
    MoveContent(content->AnchoredPosition() + delta);
}

void ScrollRect::OnEnable() {
    LayoutController::OnEnable();
    ListenToScrollbars(true);
}

void ScrollRect::OnDisable() {
    LayoutController::OnDisable();
    ListenToScrollbars(false);
    // Clearing the layout mark makes the first use after enabling lay out again.
    isDragging = wasWheeled = isLaidOut = false;
    StopMovement();
}

void ScrollRect::LateUpdate() {
    const float deltaTime = Time::UnscaledDeltaTime();
    // The drag velocity below divides by the frame's time, so a frame without any is skipped.
    if (!content || deltaTime <= 0.0f) return;
    EnsureLaidOut();

    Vector2 offset = OffsetAfter({});
    if (!isDragging && (offset != Vector2() || velocity != Vector2())) offset = Glide(offset, deltaTime);
    const Vector2 position = content->AnchoredPosition();
    if (isDragging && inertia) {
        // The reported position is still that of the last frame here, so this must come before it
        // is updated. At 0.02 s a frame, the velocity moves a fifth of the way to the finger's,
        // which evens out jerks before the release.
        velocity = Lerp(velocity, (position - reportedPosition) / deltaTime, deltaTime * VelocityBlendRate);
    }
    wasWheeled = false;

    const Bounds bounds = MeasureBounds();
    ShowScrollbars(offset);
    if (bounds == reportedBounds && position == reportedPosition) return;
    reportedBounds = bounds;
    reportedPosition = position;
    OnValueChanged.Raise(NormalizedPosition());
}

Vector2 ScrollRect::Glide(Vector2 offset, float deltaTime) {
    Vector2 position = content->AnchoredPosition();
    for (const Axis axis : Axis::Both) {
        float& speed = velocity[axis];
        const bool springs = movementType == MovementType::Elastic && offset[axis] != 0.0f;
        if (springs) {
            const float smoothTime = elasticity * (wasWheeled ? WheelSpringSlowdown : 1.0f);
            // The spring aims at the edge and updates the speed itself, so the position must not
            // be advanced by that speed again below.
            position[axis] = SpringStep(position[axis], position[axis] + offset[axis], speed, smoothTime, deltaTime);
        } else {
            // The power makes the decay independent of the frame rate: at 0.135, a speed of 200 is
            // 27 after one second, however many frames that took.
            speed *= inertia ? std::pow(decelerationRate, deltaTime) : 0.0f;
        }
        if (std::abs(speed) < RestingSpeed) speed = 0.0f;
        if (!springs) position[axis] += speed * deltaTime;
    }
    if (movementType == MovementType::Clamped) {
        // Measured from where the step would land, so the content is stopped at the edge before it
        // is ever placed beyond it.
        offset = OffsetAfter(position - content->AnchoredPosition());
        position += offset;
    }
    MoveContent(position);
    return offset;
}

ScrollRect::Bounds ScrollRect::MeasureBounds() const {
    const Rect view = ViewRect().GetRect();
    if (!content) return {view, view};
    // Content that is smaller than the view counts as just as large, grown about its pivot.
    const Rect box = content->RectIn(ViewRect());
    const Vector2 missing = glm::max(view.Size() - box.Size(), Vector2());
    // With a view of 100, content of 60 and a pivot of 1, the low edge goes down by 40 and the
    // high edge stays; with a pivot of 0.5 it goes down by 20.
    const Vector2 min = box.Min() - missing * content->Pivot();
    const Vector2 size = glm::max(view.Size(), box.Size());
    return {view, {min.x, min.y, size.x, size.y}};
}

Vector2 ScrollRect::OffsetAfter(Vector2 delta) const {
    Vector2 offset;
    if (movementType == MovementType::Unrestricted) return offset;
    const Bounds bounds = MeasureBounds();
    // For a view of 0 to 100 and content of -20 to 280, a delta of 30 gives a low gap of -10: go
    // back 10. A delta of -200 leaves the high edge at 80, so the high gap is 20. Since content is
    // never measured smaller than the view, both edges cannot gape at once.
    const Vector2 lowGap = bounds.view.Min() - bounds.content.Min() - delta;
    const Vector2 highGap = bounds.view.Max() - bounds.content.Max() - delta;
    for (const Axis axis : Axis::Both) {
        // The spring only approaches its end, so the last sliver is let go.
        const float gap = lowGap[axis] < 0.0f ? lowGap[axis] : std::max(highGap[axis], 0.0f);
        if (Scrolls(axis) && std::abs(gap) > NoticeableLength) offset[axis] = gap;
    }
    return offset;
}

void ScrollRect::MoveContent(Vector2 position) {
    const Vector2 current = content->AnchoredPosition();
    // An axis that does not scroll keeps its place, whatever the caller worked out for it.
    content->SetAnchoredPosition({horizontal ? position.x : current.x, vertical ? position.y : current.y});
}

void ScrollRect::EnsureLaidOut() {
    // Rebuilds once per enabling. While inactive the mark stays false, so then each call rebuilds.
    if (std::exchange(isLaidOut, IsActiveAndEnabled())) return;
    UiLayout::RebuildNow(GetRectTransform());
}

ScrollRect::ScrollbarVisibility ScrollRect::VisibilityOf(Axis axis) const {
    return axis == Axis::Horizontal ? horizontalScrollbarVisibility : verticalScrollbarVisibility;
}

bool ScrollRect::Overflows(Axis axis) const {
    const Bounds bounds = MeasureBounds();
    return bounds.content.Size()[axis] > bounds.view.Size()[axis] + NoticeableLength;
}

void ScrollRect::ListenToScrollbars(bool listens) {
    for (const Axis axis : Axis::Both) {
        if (!scrollbars[axis]) continue;
        Event<float>& changed = scrollbars[axis]->OnValueChanged;
        // Removing first keeps repeated calls from adding a second listener. The listener captures
        // this object, so it must also be gone once the object is disabled.
        changed.RemoveAll(this);
        if (listens) changed.Add(this, [this, axis](float value) { SetNormalizedPosition(axis, value); });
    }
}

void ScrollRect::ShowScrollbars(Vector2 offset) {
    for (const Axis axis : Axis::Both) {
        Scrollbar* scrollbar = scrollbars[axis];
        if (scrollbar == nullptr) continue;
        const Bounds bounds = MeasureBounds();
        const float whole = bounds.content.Size()[axis];
        // Pulling the content past its edge shortens the handle: with a view of 100, content of
        // 400 and an offset of 20, it shows 80 / 400 = 0.2 instead of 0.25.
        const float seen = bounds.view.Size()[axis] - std::abs(offset[axis]);
        scrollbar->Show(NormalizedPosition()[axis], whole > 0.0f ? seen / whole : 1.0f);
        const bool isPermanent = VisibilityOf(axis) == ScrollbarVisibility::Permanent;
        scrollbar->sceneObject->SetActive(isPermanent ? Scrolls(axis) : Overflows(axis));
    }
}

std::optional<float> ScrollRect::RoomFor(Axis axis) const {
    const Scrollbar* scrollbar = scrollbars[axis];
    if (scrollbar == nullptr || VisibilityOf(axis) != ScrollbarVisibility::AutoHideAndExpandViewport) return {};
    // The offsets set in ApplyLayout are relative to the parent, so viewport and scrollbar must
    // both be direct children of this object.
    if (!viewport || viewport->Parent() != transform || scrollbar->transform->Parent() != transform) return {};
    const float spacing = axis == Axis::Horizontal ? horizontalScrollbarSpacing : verticalScrollbarSpacing;
    // The thickness across the scrolling direction: a vertical scrollbar takes width, a horizontal
    // one height.
    return scrollbar->GetRectTransform().Size()[axis.Other()] + spacing;
}

void ScrollRect::ApplyLayout(Axis pass) {
    // Both axes are settled in the horizontal pass; the other pass has nothing left to do.
    if (pass != Axis::Horizontal || !content || (!RoomFor(Axis::Horizontal) && !RoomFor(Axis::Vertical))) return;

    // The room taken for one scrollbar can call for the other, so the vertical one is judged again at the end.
    Vector2 taken;
    viewport->SetAnchors({0, 0}, {1, 1});
    // Take a view of 100 by 100, content fixed at 95 by 150 and a vertical scrollbar needing 10.
    // The height overflows, the view narrows to 90, and now the width overflows too and takes
    // height. Each round applies the room taken so far and lays the content out again before
    // measuring.
    for (const Axis axis : {Axis::Vertical, Axis::Horizontal, Axis::Vertical}) {
        viewport->SetOffsets({0.0f, taken.y}, {-taken.x, 0.0f});
        UiLayout::RebuildNow(*content);
        if (Overflows(axis)) taken[axis.Other()] = RoomFor(axis).value_or(0.0f);
    }
    viewport->SetOffsets({0.0f, taken.y}, {-taken.x, 0.0f});

    // Each bar ends where the room for the other begins, so the two do not meet in the corner.
    // Only its length is changed; anchors and offsets across it are kept.
    if (scrollbars[Axis::Horizontal] && RoomFor(Axis::Vertical)) {
        RectTransform& bar = scrollbars[Axis::Horizontal]->GetRectTransform();
        bar.SetAnchors({0.0f, bar.AnchorMin().y}, {1.0f, bar.AnchorMax().y});
        bar.SetOffsets({0.0f, bar.OffsetMin().y}, {-taken.x, bar.OffsetMax().y});
    }
    if (scrollbars[Axis::Vertical] && RoomFor(Axis::Horizontal)) {
        RectTransform& bar = scrollbars[Axis::Vertical]->GetRectTransform();
        bar.SetAnchors({bar.AnchorMin().x, 0.0f}, {bar.AnchorMax().x, 1.0f});
        bar.SetOffsets({bar.OffsetMin().x, taken.y}, {bar.OffsetMax().x, 0.0f});
    }
}

}  // namespace Inkvale
