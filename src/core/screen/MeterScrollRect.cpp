/*
 * Holds a column of items inside a container and brings one into view by moving the container by
 * the heights of the items above it. Items are added first, then a position is chosen; the slide
 * is a tween owned by this object, and the current position changes when it ends. Clearing
 * destroys the items and returns the container to its start.
 */
#include "core/screen/MeterScrollRect.h"

#include "engine/animation/tween/Tweens.h"
#include "engine/base/Fields.h"
#include "engine/base/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace Inkvale {

void MeterScrollRect::Fields(FieldVisitor& visit) {
    Component::Fields(visit);
    visit("container", container);
    visit("scrollAnimation", scrollAnimation);
    visit("items", items);
}

void MeterScrollRect::Deinitialize() {
    // The slide is stopped first, because it moves the container and sets `currentPosition`, both
    // of which `Clear` resets.
    Tweens::Kill(this);
    Clear();
}

void MeterScrollRect::Clear() {
    currentPosition = -1;
    if (HasContainer()) container->SetAnchoredPosition({});
    // The member is emptied before the first item is destroyed, so code that runs meanwhile finds
    // an empty column rather than items half gone.
    for (RectTransform* item : std::exchange(items, {})) {
        if (item == nullptr) continue;
        item->SetParent(nullptr);
        Destroy(item->sceneObject);
    }
}

void MeterScrollRect::Add(RectTransform* newItem) {
    newItem->SetPosition(container->Position());
    newItem->SetParent(container);
    newItem->SetLocalScale(1.0f);
    items.emplace_back(newItem);
}

Ref<RectTransform> MeterScrollRect::ElementAt(int index) const {
    return index >= 0 && index < Count() ? items[index] : nullptr;
}

void MeterScrollRect::SetCurrentPosition(int position) {
    if (position >= 0 && position < Count()) MoveToPosition(position);
}

void MeterScrollRect::MoveToPosition(int position) {
    if (!HasContainer()) return;
    // Starts from the item where the last finished slide ended. Before any slide that is -1, whose
    // offset is that of the first item.
    scrollAnimation.SetupBeginValue(OffsetOf(currentPosition));
    scrollAnimation.SetupEndValue(OffsetOf(position));
    const auto move = [this](Vector3 offset) {
        if (HasContainer()) container->SetAnchoredPosition(offset);
    };
    // `currentPosition` is set in the end callback, so `CurrentPosition` gives the former item
    // while the slide runs.
    scrollAnimation.Play({this, move}, this, {this, [this, position] { currentPosition = position; }});
}

Vector3 MeterScrollRect::OffsetOf(int index) const {
    Vector3 offset;
    // Sums the items before `index`: with heights 50, 60 and 70, index 2 gives 110, while 0 and -1
    // add nothing. The index must not exceed the count.
    for (int i = 0; i < index; ++i) offset.y += items[i]->Height();
    return offset;
}

bool MeterScrollRect::HasContainer() const {
    if (!container) Log::Info("Preventing NullReferenceException in {}", Name());
    return container != nullptr;
}

}  // namespace Inkvale
