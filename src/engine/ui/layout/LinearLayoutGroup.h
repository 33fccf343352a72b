#pragma once

#include "engine/ui/layout/LayoutGroup.h"

namespace Inkvale {

/// Puts its children in a line. They keep their sizes unless the group controls them.
class LinearLayoutGroup : public LayoutGroup {
public:
    void Fields(FieldVisitor& visit) override;
    float PreferredLength(Axis axis) override;

    float spacing = 0.0f;
    /// Children get their preferred size, and flexible ones the room that is left. Texts and groups shrink to fit
    /// the width.
    bool controlsWidth = false;
    bool controlsHeight = false;
    /// Every child is flexible: stretched where the group controls it, otherwise only spread out.
    bool expandsWidth = false;
    bool expandsHeight = false;

protected:
    explicit LinearLayoutGroup(Axis along) : along(along) {}

private:
    struct Wish {
        float length = 0.0f;
        float flexibility = 0.0f;
        bool canShrink = false;
    };

    void ApplyLayout(Axis axis) override;
    bool Controls(Axis axis) const { return axis == Axis::Horizontal ? controlsWidth : controlsHeight; }
    Wish WishOf(const RectTransform& child, Axis axis) const;
    /// Fills `wishes` and returns the length that the children want together, without the padding.
    float Measure(Axis axis);
    void PlaceAlong(float wanted);
    void PlaceAcross();

    Axis along;
    std::vector<Wish> wishes;
};

/// From left to right.
class HorizontalLayoutGroup final : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(Axis::Horizontal) {}
};

/// From top to bottom.
class VerticalLayoutGroup final : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(Axis::Vertical) {}
};

}  // namespace Inkvale
