/*
 * Holds what the groups share: collecting children, aligning content inside the padding and
 * writing a child's rectangle. Children must be collected before one is placed, as placing finds
 * them by index. What was last written is remembered for each axis.
 */
#include "engine/ui/layout/LayoutGroup.h"

#include "engine/base/Fields.h"
#include "engine/ui/EnabledComponents.h"
#include "engine/ui/layout/LayoutElement.h"

namespace Inkvale {

void LayoutGroup::Fields(FieldVisitor& visit) {
    LayoutController::Fields(visit);
    visit("padding", padding);
    visit("childAlignment", childAlignment);
}

const std::vector<RectTransform*>& LayoutGroup::CollectChildren() {
    children.clear();
    for (Transform* child : transform->Children()) {
        auto* rect = dynamic_cast<RectTransform*>(child);
        if (rect == nullptr || !IsSwitchedOn(*child->sceneObject)) continue;
        const LayoutElement* element = FindEnabled<LayoutElement>(*child->sceneObject);
        if (element == nullptr || !element->ignoreLayout) children.push_back(rect);
    }
    // Slots go by index, so a child that moves up after a removal no longer matches its slot and
    // is written again.
    for (std::vector<Slot>& placed : slots) placed.resize(children.size());
    return children;
}

float LayoutGroup::AlignmentAlong(Axis axis) const {
    const Vector2 point = PointOf(childAlignment);
    return axis == Axis::Horizontal ? point.x : 1.0f - point.y;
}

float LayoutGroup::InnerLength(Axis axis) const {
    return GetRectTransform().Size()[axis] - padding.Total()[axis];
}

float LayoutGroup::AlignedStart(Axis axis, float length) const {
    const float edge = axis == Axis::Horizontal ? padding.left : padding.top;
    // Content of 100 centred in a room of 300 starts 100 past the edge.
    return edge + (InnerLength(axis) - length) * AlignmentAlong(axis);
}

void LayoutGroup::PlaceChild(std::size_t index, Axis axis, float start, float length) {
    RectTransform& child = *children[index];
    Slot& slot = slots[axis][index];
    if (slot.child == &child && slot.start == start && slot.length == length) return;
    slot = {&child, start, length};

    // The children collected are never null; comparing the address above only makes the analyser think so.
    Vector2 size = child.Size();  // NOLINT(clang-analyzer-core.CallAndMessage)
    size[axis] = length;
    // The size was read before this, as moving the anchors can change it. Only the length on this
    // axis differs.
    child.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    child.SetSizeDelta(size);

    Vector2 position = child.AnchoredPosition();
    // The y axis points up: start 10 and length 40 with a centred pivot give -10 - 20 = -30.
    position[axis] =
        axis == Axis::Horizontal ? start + length * child.Pivot().x : -start - length * (1.0f - child.Pivot().y);
    child.SetAnchoredPosition(position);
}

void LayoutGroup::ForgetLayout() {
    // Slots made anew hold no child, so none matches and the next pass writes them all.
    for (std::vector<Slot>& placed : slots) placed.clear();
}

}  // namespace Inkvale
