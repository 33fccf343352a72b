/*
 * Keeps the open popups as a stack, giving each new one a sorting order and depth derived from
 * those already open. A hide is announced and blocks input at once, but the popup leaves the stack
 * when its hide starts and is destroyed, if not pooled, when the hide ends. In between it is no
 * longer open yet still busy, which ShowPopup has to settle first.
 */
#include "uikit/managers/UiPopupManager.h"

#include "foundation/events/EventDispatcher.h"
#include "uikit/managers/UiBaseItemNotices.h"

namespace Inkvale::UiKit {

void UiPopupManager::Fields(FieldVisitor& visit) {
    UiBaseManager::Fields(visit);
    visit("sortingOrderChangeStep", sortingOrderChangeStep);
}

Ref<UiPopup> UiPopupManager::ShowPopup(const Definition& type, const IScreenSettings* settings,
                                       IScreenStateEvents* stateEvents) {
    if (!FindOpen(type)) FinishHideOf(type);
    // Asked again because finishing the hide runs callbacks, and one of them may have opened this
    // type.
    if (FindOpen(type)) return nullptr;
    const Ref<UiPopup> popup = ItemByType(type);
    if (!popup) return nullptr;

    // With a base order of 0, a step of 100 and two popups open, the new one gets 200. The depths
    // of three stacked popups are 0, -1 and -2.
    Activate(*popup, SortingOrder() + sortingOrderChangeStep * static_cast<int>(activeItems.size()));
    // After one below it has closed, the top popup may have this order too; the nearer canvas is then in front.
    const float z = activeItems.empty() ? 0.0f : activeItems.back()->transform->Position().z - 1.0f;
    popup->transform->SetPosition(Vector3(Vector2(popup->transform->Position()), z));
    popup->Initialize(settings, stateEvents);
    popup->Show(nullptr, nullptr);
    popup->SetInteractable(true);
    activeItems.push_back(popup);
    EventDispatcher::Dispatch(UiBaseItemShowStarted<Definition>{{}, type});
    return popup;
}

void UiPopupManager::Hide(const Definition& type, Callback<> hideCallback, Callback<> hiddenCallback) {
    const Ref<UiPopup> popup = FindOpen(type);
    if (!popup) return;
    popup == ActiveItem() ? HideCurrent(hideCallback, hiddenCallback) : HideItem(popup, hideCallback, hiddenCallback);
}

void UiPopupManager::HideCurrent(Callback<> hideCallback, Callback<> hiddenCallback) {
    if (!IsAnyItemsShown()) return;
    // Appended, so it runs after the popup has left the list and after the caller's callback. A
    // popup opened by that callback is then the last entry and becomes the active one.
    hideCallback += {this, [this] { SetActiveItem(activeItems.empty() ? nullptr : activeItems.back()); }};
    HideItem(ActiveItem(), hideCallback, hiddenCallback);
}

void UiPopupManager::HideItem(UiPopup* item, Callback<> hideCallback, Callback<> hiddenCallback) {
    // Holds a reference that the lambdas copy, so the popup object outlives its removal from the
    // list.
    const Ref<UiPopup> popup = item;
    EventDispatcher::Dispatch(UiBaseItemHideStarted<Definition>{{}, popup->ItemType()});
    popup->SetInteractable(false);

    const auto onHide = [this, popup, hideCallback] {
        std::erase(activeItems, popup);
        popup->transform->SetParent(UsedItemsRoot());
        hideCallback();
    };
    const auto onHidden = [this, popup, hiddenCallback] {
        // Comes before the caller's callback, so an unpooled popup is already given up for
        // destruction when the caller hears of the end.
        DestroyUnlessPooled(*popup);
        hiddenCallback();
    };
    popup->Hide({this, onHide}, {this, onHidden});
}

Ref<UiPopup> UiPopupManager::FindOpen(const Definition& type) const {
    const auto open = std::ranges::find(activeItems, type, [](const Ref<UiPopup>& popup) { return popup->ItemType(); });
    return open != activeItems.end() ? *open : nullptr;
}

}  // namespace Inkvale::UiKit
