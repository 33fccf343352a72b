/*
 * Lines children up along one axis. Measuring gathers a wish from each child in order; then room
 * is shared out or taken back along the line, while across it each child is aligned alone. Wishes
 * share their indices with the collected children and hold for one axis, so placing must directly
 * follow measuring.
 */
#include "engine/ui/layout/LinearLayoutGroup.h"

#include "engine/base/Fields.h"
#include "engine/ui/EnabledComponents.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/UiLayout.h"

namespace Inkvale {

void LinearLayoutGroup::Fields(FieldVisitor& visit) {
    LayoutGroup::Fields(visit);
    visit("spacing", spacing);
    visit("controlsWidth", controlsWidth);
    visit("controlsHeight", controlsHeight);
    visit("expandsWidth", expandsWidth);
    visit("expandsHeight", expandsHeight);
}

float LinearLayoutGroup::PreferredLength(Axis axis) {
    return Measure(axis) + padding.Total()[axis];
}

LinearLayoutGroup::Wish LinearLayoutGroup::WishOf(const RectTransform& child, Axis axis) const {
    const bool isWidth = axis == Axis::Horizontal;
    Wish wish{child.Size()[axis], (isWidth ? expandsWidth : expandsHeight) ? 1.0f : 0.0f};
    if (!Controls(axis)) {
        // The child's fitter runs after this group, so ask now what it will do.
        const ContentSizeFitter* fitter = FindEnabled<ContentSizeFitter>(*child.sceneObject);
        if (fitter && fitter->Fits(axis)) wish.length = UiLayout::PreferredLength(child, axis).value_or(wish.length);
        return wish;
    }

    bool isFixed = false;
    if (const LayoutElement* element = FindEnabled<LayoutElement>(*child.sceneObject)) {
        wish.flexibility = std::max(wish.flexibility, isWidth ? element->flexibleWidth : element->flexibleHeight);
        isFixed = element->preferredWidth >= 0.0f;
    }
    if (const std::optional<float> preferred = UiLayout::PreferredLength(child, axis)) {
        wish.length = *preferred;
        // Only widths give way, and not where the element sets one.
        wish.canShrink = isWidth && !isFixed;
    } else if (wish.flexibility > 0.0f) {
        // Its present size is only what an earlier pass stretched it to.
        wish.length = 0.0f;
    }
    return wish;
}

float LinearLayoutGroup::Measure(Axis axis) {
    wishes.clear();
    float wanted = 0.0f;
    for (const RectTransform* child : CollectChildren()) {
        const float gap = wishes.empty() ? 0.0f : spacing;
        const float length = wishes.emplace_back(WishOf(*child, axis)).length;
        wanted = axis == along ? wanted + gap + length : std::max(wanted, length);
    }
    return wanted;
}

void LinearLayoutGroup::ApplyLayout(Axis axis) {
    const float wanted = Measure(axis);
    axis == along ? PlaceAlong(wanted) : PlaceAcross();
}

void LinearLayoutGroup::PlaceAlong(float wanted) {
    const float room = InnerLength(along) - wanted;
    const auto weightOf = [room](const Wish& wish) {
        // Spare room is shared by flexibility, missing room by length, so longer children give up
        // more.
        return room >= 0.0f ? wish.flexibility : wish.canShrink ? wish.length : 0.0f;
    };
    float weights = 0.0f;
    for (const Wish& wish : wishes) weights += weightOf(wish);
    // Two shrinkable wishes of 200 in a room of 300 without spacing give a share of -100 / 400 =
    // -0.25, so both become 150. The floor of -1 keeps lengths from falling below zero.
    const float share = weights > 0.0f ? std::max(room / weights, -1.0f) : 0.0f;

    // Once flexible children have taken the spare room, the line fills the inside and the
    // alignment no longer shifts it.
    float start = AlignedStart(along, wanted + share * weights);
    for (std::size_t i = 0; i < wishes.size(); ++i) {
        const float cell = wishes[i].length + share * weightOf(wishes[i]);
        // A child that is not controlled keeps its length; its cell grows and the child is aligned
        // inside it.
        const float length = Controls(along) ? cell : wishes[i].length;
        PlaceChild(i, along, start + (cell - length) * AlignmentAlong(along), length);
        start += cell + spacing;
    }
}

void LinearLayoutGroup::PlaceAcross() {
    const Axis across = along.Other();
    const float inner = std::max(InnerLength(across), 0.0f);
    for (std::size_t i = 0; i < wishes.size(); ++i) {
        const Wish& wish = wishes[i];
        // Across the line nothing is shared: a flexible child takes the whole inside, a shrinkable
        // one only if it is too long.
        const bool fills = Controls(across) && (wish.flexibility > 0.0f || (wish.canShrink && wish.length > inner));
        const float length = fills ? inner : wish.length;
        PlaceChild(i, across, AlignedStart(across, length), length);
    }
}

}  // namespace Inkvale
