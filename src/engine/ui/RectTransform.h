#pragma once

#include <array>
#include <optional>

#include "engine/base/Event.h"
#include "engine/base/Rect.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Axis.h"
#include "engine/ui/Insets.h"

namespace Inkvale {

/// The transform of a UI object: a rectangle hung on anchors, which are fractions of its parent's rectangle. Its
/// position is that of its pivot, and the local, world and anchored positions can all be read and written. Every change
/// reaches the children at once, also while inactive.
class RectTransform final : public Transform {
public:
    void Fields(FieldVisitor& visit) override;
    void OnBuilt() override;

    /// The rectangle of the component's object. Throws `ContentError` when that has a plain transform.
    static RectTransform& Of(const Component& component);

    /// In local space, where the pivot is the origin.
    Rect GetRect() const { return Rect::FromMinMax(-size * Pivot(), size * (1.0f - Pivot())); }
    Vector2 Size() const { return size; }
    float Width() const { return size.x; }
    float Height() const { return size.y; }
    /// Gives it that size whatever its anchors; the pivot stays.
    void SetSize(Vector2 value);
    void SetSize(Axis axis, float value);

    /// The pivot's distance from its anchors.
    Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(Vector2 position);
    /// How much larger it is than the space between its anchors: its size, where they coincide.
    Vector2 SizeDelta() const { return placement.sizeDelta; }
    void SetSizeDelta(Vector2 delta);

    /// Setting anchors or the pivot keeps the anchored position and the size delta, so the rectangle moves.
    Vector2 AnchorMin() const { return placement.anchorMin; }
    Vector2 AnchorMax() const { return placement.anchorMax; }
    void SetAnchorMin(Vector2 min) { SetAnchors(min, AnchorMax()); }
    void SetAnchorMax(Vector2 max) { SetAnchors(AnchorMin(), max); }
    void SetAnchors(Vector2 min, Vector2 max);
    Vector2 Pivot() const { return pivot.point; }
    void SetPivot(Vector2 point);

    /// The lower left and upper right corners, each from its anchor.
    Vector2 OffsetMin() const { return AnchoredPosition() - SizeDelta() * Pivot(); }
    Vector2 OffsetMax() const { return AnchoredPosition() + SizeDelta() * (1.0f - Pivot()); }
    void SetOffsetMin(Vector2 min) { SetOffsets(min, OffsetMax()); }
    void SetOffsetMax(Vector2 max) { SetOffsets(OffsetMin(), max); }
    void SetOffsets(Vector2 min, Vector2 max);

    /// Bottom left, top left, top right, bottom right.
    std::array<Vector3, 4> WorldCorners() const;
    /// The box around the corners, in the world or in another transform's local space.
    Rect WorldRect() const;
    Rect RectIn(const Transform& space) const;

    /// False while it is scaled to nothing.
    bool ContainsWorldPoint(Vector2 point, const Insets& padding = {}) const;

    Event<> OnResized;

private:
    /// Content gives only the anchors; a clone takes all of it.
    struct Placement {
        Vector2 anchorMin{0.5f};
        Vector2 anchorMax{0.5f};
        Vector2 sizeDelta{100.0f};
        Vector2 anchoredPosition;
        /// The local position that `anchoredPosition` gave. Any other was written through the plain transform.
        Vector2 placedAt;
    };

    struct NamedPoint {
        Vector2 point{0.5f};
    };

    friend struct FieldCodec<Placement>;
    friend struct FieldCodec<NamedPoint>;

    void OnReparented(Keep keep) override;
    void ApplyAuthoredSize();
    Rect ParentRect() const;
    Vector2 AnchorPoint() const;
    Vector2 AnchorSpan() const { return ParentRect().Size() * (AnchorMax() - AnchorMin()); }
    void Place(Vector2 anchoredPosition);
    void PlaceChildren();

    Placement placement;
    NamedPoint pivot;
    Vector2 size{100.0f};
    std::optional<Vector2> authoredSize;
    std::optional<Insets> authoredMargin;
};

}  // namespace Inkvale
