#pragma once

#include "engine/base/Enum.h"
#include "engine/ui/events/PointerHandlers.h"
#include "engine/ui/layout/LayoutController.h"

namespace Inkvale {

class Scrollbar;

/// Moves its content inside a viewport by dragging and by the wheel, with inertia and an elastic edge, on real time.
/// A drag takes the press from the button it started on, so only a tap clicks.
class ScrollRect : public LayoutController, public IDragHandler, public IScrollHandler {
public:
    INKVALE_MEMBER_ENUM(MovementType, Unrestricted = 0, Elastic = 1, Clamped = 2);
    INKVALE_MEMBER_ENUM(ScrollbarVisibility, Permanent = 0, AutoHide = 1, AutoHideAndExpandViewport = 2);

    void Fields(FieldVisitor& visit) override;

    bool IsActive() const { return IsActiveAndEnabled() && content; }
    /// The viewport, or without one its own rectangle.
    RectTransform& ViewRect() const { return viewport ? *viewport : GetRectTransform(); }
    void StopMovement() { velocity = {}; }

    /// 0 is the left or bottom end, 1 the right or top end.
    Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(Vector2 position);
    void SetHorizontalNormalizedPosition(float position) { SetNormalizedPosition(Axis::Horizontal, position); }
    void SetVerticalNormalizedPosition(float position) { SetNormalizedPosition(Axis::Vertical, position); }

    Scrollbar* GetScrollbar(Axis axis) const;
    void SetScrollbar(Axis axis, Scrollbar* scrollbar);

    /// How far content follows a finger that has pulled it `stretch` past its end.
    static float RubberDelta(float stretch, float viewLength, float rubberFactor);

    void OnInitializePotentialDrag(const PointerEventData& pointer) override { StopMovement(); }
    void OnBeginDrag(const PointerEventData& pointer) override;
    void OnDrag(const PointerEventData& pointer) override;
    void OnEndDrag(const PointerEventData& pointer) override { isDragging = false; }
    void OnScroll(const PointerEventData& pointer) override;

    /// Carries the normalised position, once in every frame in which the content moved or a size changed.
    Event<Vector2> OnValueChanged;

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    /// The lower, the stiffer the edge.
    float elasticRubberFactor = 0.55f;
    /// About the seconds that springing back takes.
    float elasticity = 0.1f;
    bool inertia = true;
    /// The share of its velocity that is left after a second of gliding.
    float decelerationRate = 0.135f;
    /// Units to a notch of the wheel.
    float scrollSensitivity = 1.0f;
    ScrollbarVisibility horizontalScrollbarVisibility = ScrollbarVisibility::Permanent;
    ScrollbarVisibility verticalScrollbarVisibility = ScrollbarVisibility::Permanent;
    /// Between the viewport and a scrollbar that it makes room for.
    float horizontalScrollbarSpacing = 0.0f;
    float verticalScrollbarSpacing = 0.0f;
    /// Of the content, in units a second.
    Vector2 velocity;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    /// Both in the viewport's local space.
    struct Bounds {
        bool operator==(const Bounds&) const = default;

        Rect view;
        Rect content;
    };

    void ApplyLayout(Axis axis) override;

    bool Scrolls(Axis axis) const { return axis == Axis::Horizontal ? horizontal : vertical; }
    ScrollbarVisibility VisibilityOf(Axis axis) const;
    bool Overflows(Axis axis) const;
    Bounds MeasureBounds() const;
    /// How far the content must move back after moving by `delta`, so that no gap opens at an edge.
    Vector2 OffsetAfter(Vector2 delta) const;
    void MoveContent(Vector2 position);
    void SetNormalizedPosition(Axis axis, float position);
    void EnsureLaidOut();
    /// Returns the offset that the scrollbars are to show.
    Vector2 Glide(Vector2 offset, float deltaTime);
    void ListenToScrollbars(bool listens);
    void ShowScrollbars(Vector2 offset);
    /// The room that the scrollbar of that axis takes from the viewport when shown; nothing if it takes none.
    std::optional<float> RoomFor(Axis axis) const;

    std::array<Ref<Scrollbar>, 2> scrollbars;
    Vector2 dragStartPointer;
    Vector2 dragStartContent;
    Vector2 reportedPosition;
    Bounds reportedBounds;
    bool isDragging = false;
    bool wasWheeled = false;
    bool isLaidOut = false;
};

}  // namespace Inkvale
