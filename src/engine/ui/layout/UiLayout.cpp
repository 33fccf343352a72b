/*
 * Controllers added to a list are laid out once per frame, one axis after the other, in the order
 * of their depth in the hierarchy. RebuildNow reaches ApplyLayout another way: it walks down the
 * transform tree from the given rectangle and uses neither the list nor its order. On both paths a
 * parent is laid out before its children on the same axis.
 */
#include "engine/ui/layout/UiLayout.h"

#include "engine/base/ClassWide.h"
#include "engine/base/FrameLoop.h"
#include "engine/base/Log.h"
#include "engine/ui/EnabledComponents.h"
#include "engine/ui/layout/ILayoutElement.h"
#include "engine/ui/layout/LayoutController.h"
#include "engine/ui/layout/LayoutElement.h"

namespace Inkvale {

UiLayout& UiLayout::Get() {
    return ClassWide<UiLayout>();
}

UiLayout::UiLayout() {
    FrameLoop::On(FramePhase::Layout).Add(this, &UiLayout::Run);
}

void UiLayout::RebuildNow(RectTransform& root) {
    for (const Axis axis : Axis::Both) Rebuild(root, axis);
}

void UiLayout::Rebuild(RectTransform& rect, Axis axis) {
    // Controllers that size their own rectangle go first, so the others on the object work with
    // its new size.
    for (const bool sizesItself : {true, false}) {
        ForEachEnabled<LayoutController>(*rect.sceneObject, [&](LayoutController& controller) {
            if (controller.SizesItself() != sizesItself) return;
            if (axis == Axis::Horizontal) controller.ForgetLayout();
            controller.ApplyLayout(axis);
        });
    }
    // Iterates over a copy, so a change to the child list during the walk does not break the loop.
    for (Transform* child : std::vector(rect.Children())) {
        auto* childRect = dynamic_cast<RectTransform*>(child);
        if (childRect && IsSwitchedOn(*child->sceneObject)) Rebuild(*childRect, axis);
    }
}

std::optional<float> UiLayout::PreferredLength(const RectTransform& rect, Axis axis) {
    if (const LayoutElement* element = FindEnabled<LayoutElement>(*rect.sceneObject)) {
        const float length = axis == Axis::Horizontal ? element->preferredWidth : element->preferredHeight;
        // A negative length counts as unset and leaves the answer to the content; 0 is a real
        // answer.
        if (length >= 0.0f) return length;
    }
    ILayoutElement* content = FindEnabled<ILayoutElement>(*rect.sceneObject);
    return content ? std::optional(content->PreferredLength(axis)) : std::nullopt;
}

void UiLayout::Add(LayoutController& controller) {
    entries.push_back({&controller});
    // A new entry has order 0 until sorted, even if the hierarchy stays the same.
    sortedVersion.reset();
}

void UiLayout::Remove(LayoutController& controller) {
    // Only emptied, since a pass may be under way.
    for (Entry& entry : entries) {
        if (entry.controller == &controller) entry.controller = nullptr;
    }
}

void UiLayout::Run() {
    OnBeforeLayout.Raise();
    // Must come before Sort, which dereferences each entry's controller.
    std::erase_if(entries, [](const Entry& entry) { return !entry.controller; });
    if (sortedVersion != Transform::HierarchyVersion()) Sort();
    for (const Axis axis : Axis::Both) {
        // Goes by index, since a controller added during the pass may reallocate the list.
        for (std::size_t i = 0; i < entries.size(); ++i) {
            if (LayoutController* controller = entries[i].controller)
                RunGuarded([&] { controller->ApplyLayout(axis); });
        }
    }
}

void UiLayout::Sort() {
    for (Entry& entry : entries) {
        // Two per level leaves room for the tie-break: at depth 3 a self-sizing controller gets 6,
        // another 7, and their children start at 8.
        entry.order = entry.controller->SizesItself() ? 0 : 1;
        for (const Transform* at = entry.controller->transform; at != nullptr; at = at->Parent()) entry.order += 2;
    }
    if (!std::ranges::is_sorted(entries, {}, &Entry::order)) std::ranges::stable_sort(entries, {}, &Entry::order);
    sortedVersion = Transform::HierarchyVersion();
}

}  // namespace Inkvale
