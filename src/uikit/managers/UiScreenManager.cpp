/*
 * Moves screens through showing and hiding so that at most one is active. ShowScreen activates a
 * screen and starts its show; HideCurrent clears the active slot first and lets the old screen
 * finish its hide on its own. Both list the moving screen in currentlyAnimatingItems, and
 * EndAnimating gives input back once that list is empty.
 */
#include "uikit/managers/UiScreenManager.h"

#include "foundation/events/EventDispatcher.h"
#include "uikit/managers/UiBaseItemNotices.h"

namespace Inkvale::UiKit {

Ref<UiScreen> UiScreenManager::ShowScreen(const Definition& type, const IScreenSettings* settings,
                                          IScreenStateEvents* stateEvents) {
    if (!IsAnyItemsShown()) FinishHideOf(type);
    // Tested again after FinishHideOf, as a screen may have become active meanwhile.
    if (IsAnyItemsShown()) return nullptr;
    const Ref<UiScreen> screen = ItemByType(type);
    if (!screen) return nullptr;

    Activate(*screen, SortingOrder());
    BeginAnimating(screen);
    screen->Initialize(settings, stateEvents);
    screen->Show(nullptr, {this, [this, screen] {
                               // A show that a hide has cut short leaves the screen moving.
                               if (screen == ActiveItem()) EndAnimating(screen);
                           }});
    EventDispatcher::Dispatch(UiBaseItemShowStarted<Definition>{{}, type});
    // Read afresh, since a callback or listener may already have hidden the screen.
    return ActiveItem();
}

void UiScreenManager::Hide(const Definition& type, Callback<> hideCallback, Callback<> hiddenCallback) {
    if (IsAnyItemsShown() && ActiveItem()->ItemType() == type) HideCurrent(hideCallback, hiddenCallback);
}

void UiScreenManager::HideCurrent(Callback<> hideCallback, Callback<> hiddenCallback) {
    const Ref<UiScreen> screen = ActiveItem();
    if (!screen) {
        hideCallback();
        hiddenCallback();
        return;
    }
    // Cleared before anything is called, so HideCurrentAndShow can show the next screen while this
    // one still moves.
    SetActiveItem(nullptr);
    EventDispatcher::Dispatch(UiBaseItemHideStarted<Definition>{{}, screen->ItemType()});
    BeginAnimating(screen);

    const auto onHide = [this, screen, hideCallback] {
        screen->transform->SetParent(UsedItemsRoot());
        hideCallback();
    };
    const auto onHidden = [this, screen, hiddenCallback] {
        EndAnimating(screen);
        DestroyUnlessPooled(*screen);
        hiddenCallback();
    };
    screen->Hide({this, onHide}, {this, onHidden});
}

void UiScreenManager::BeginAnimating(UiScreen* screen) {
    screen->SetInteractable(false);
    if (std::ranges::count(currentlyAnimatingItems, screen, &Ref<UiScreen>::Get) == 0)
        currentlyAnimatingItems.push_back(screen);
}

void UiScreenManager::EndAnimating(UiScreen* screen) {
    std::erase(currentlyAnimatingItems, screen);
    // With A hiding and B showing, B takes input only after both have ended, whichever is last.
    if (currentlyAnimatingItems.empty() && IsAnyItemsShown()) ActiveItem()->SetInteractable(true);
}

}  // namespace Inkvale::UiKit
