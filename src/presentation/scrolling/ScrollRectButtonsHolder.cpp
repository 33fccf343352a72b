/*
 * Watches the drags of a scroll view on behalf of the buttons in it. The listener for the start of
 * a drag stays from `Initialize` to `Deinitialize`, while those for its course and end are added
 * only when it starts on a listed button, and removed when it ends. The rectangle noted at the
 * start decides in the later handlers whether the pointer is still on the button.
 */
#include "presentation/scrolling/ScrollRectButtonsHolder.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/events/PointerEventData.h"
#include "presentation/scrolling/IScrollHelper.h"

namespace Inkvale {

ScrollRectButtonsHolder::ScrollRectButtonsHolder(IScrollHelper* scrollHelper,
                                                 std::vector<Ref<IScrollButton>> scrollButtons)
    : scrollHelper(scrollHelper), scrollButtons(std::move(scrollButtons)) {}

void ScrollRectButtonsHolder::Initialize() {
    scrollHelper->AddCallback(this, &ScrollRectButtonsHolder::Scroll_OnBeginDrag, EventTriggerType::BeginDrag);
}

void ScrollRectButtonsHolder::Deinitialize() {
    scrollHelper->RemoveCallback(this, &ScrollRectButtonsHolder::Scroll_OnBeginDrag, EventTriggerType::BeginDrag);
    StopFollowingDrag();
}

void ScrollRectButtonsHolder::Scroll_OnBeginDrag(const PointerEventData& pointer) {
    // The button is recognised by the event's selected object; null entries in the list are passed
    // over.
    const auto pressed = std::ranges::find_if(scrollButtons, [&](const IScrollButton* button) {
        return button && button->ButtonRectTransform()->sceneObject == pointer.selectedObject;
    });
    if (pressed == scrollButtons.end()) return;

    // Taken once and not updated, so the pointer is compared with the place where the button was
    // at the start, even if the list has scrolled since.
    startDragRect = (*pressed)->GetButtonWorldRect(scrollHelper->MainCanvas()->transform->LocalScale());
    scrollHelper->AddCallback(this, &ScrollRectButtonsHolder::Scroll_OnDrag, EventTriggerType::Drag);
    scrollHelper->AddCallback(this, &ScrollRectButtonsHolder::Scroll_OnEndDrag, EventTriggerType::EndDrag);
}

void ScrollRectButtonsHolder::Scroll_OnDrag(const PointerEventData& pointer) {
    if (startDragRect.Contains(pointer.WorldPosition())) return;
    // Sent to the whole list at each drag event outside the rectangle, so a button can be told of
    // the release repeatedly.
    for (IScrollButton* button : scrollButtons) {
        if (button != nullptr) button->OnPointerUp(pointer);
    }
}

void ScrollRectButtonsHolder::Scroll_OnEndDrag(const PointerEventData& pointer) {
    StopFollowingDrag();
    const bool isInside = startDragRect.Contains(pointer.WorldPosition());
    for (IScrollButton* button : scrollButtons) {
        if (button == nullptr) continue;
        // The click notice goes before the release, which follows whether or not the pointer is
        // inside.
        if (isInside) button->OnShouldClick(pointer);
        button->OnPointerUp(pointer);
    }
}

void ScrollRectButtonsHolder::StopFollowingDrag() {
    // `Deinitialize` comes here without a drag too, so the removal must cope with listeners that
    // were not added.
    scrollHelper->RemoveCallback(this, &ScrollRectButtonsHolder::Scroll_OnDrag, EventTriggerType::Drag);
    scrollHelper->RemoveCallback(this, &ScrollRectButtonsHolder::Scroll_OnEndDrag, EventTriggerType::EndDrag);
}

}  // namespace Inkvale
