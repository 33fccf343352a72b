/*
 * Watches where the player's row lies in the viewport and pins a copy to the edge it has left.
 * RefreshLocking makes every decision; it runs on scroll changes, on each frame between
 * StartChecking and FinishChecking, and when the board calls it. The copy is made and given back
 * through the shared element maker.
 */
#include "events/league/ui/UiLeagueLeaderBoardElementScrollLocker.h"

#include "core/lifecycle/BehaviourLifecycle.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "events/league/ui/LeagueElements.h"
#include "events/league/ui/UiLeagueLeaderBoardElement.h"
#include "presentation/scrolling/IScrollHelper.h"

namespace Inkvale {

UiLeagueLeaderBoardElementScrollLocker::UiLeagueLeaderBoardElementScrollLocker(
    UiLeagueLeaderBoardElement* element, IScrollHelper* scrollHelper, std::shared_ptr<LeagueElements> elementMaker)
    : elementMaker(std::move(elementMaker)), scrollHelper(scrollHelper), elementToLock(element) {
    const float viewportHeight = scrollHelper->ViewportRectTransform().Height();
    const float rowHeight = element ? element->Rect().Height() : 0.0f;
    // Both limits keep half a row inside the edge, as positions refer to the row's middle. With a
    // viewport of 1000 and a row of 100 they are -950 and -50. They are worked out once, here, and
    // a missing element counts as height 0.
    lockBottomPositionY = rowHeight * 0.5f - viewportHeight;
    lockTopPositionY = -rowHeight * 0.5f;
}

void UiLeagueLeaderBoardElementScrollLocker::Initialize() {
    scrollHelper->AddOnValueChangedCallback(this, &UiLeagueLeaderBoardElementScrollLocker::OnScrollValueChanged);
}

void UiLeagueLeaderBoardElementScrollLocker::Deinitialize() {
    // Both triggers go before the copy does, since a later RefreshLocking could make a new one.
    FinishChecking();
    scrollHelper->RemoveOnValueChangedCallback(this, &UiLeagueLeaderBoardElementScrollLocker::OnScrollValueChanged);
    DestroyLockedElement();
}

void UiLeagueLeaderBoardElementScrollLocker::StartChecking() {
    BehaviourLifecycle::OnUpdate.AddOnce(this, &UiLeagueLeaderBoardElementScrollLocker::RefreshLocking);
}

void UiLeagueLeaderBoardElementScrollLocker::FinishChecking() {
    BehaviourLifecycle::OnUpdate.Remove(this, &UiLeagueLeaderBoardElementScrollLocker::RefreshLocking);
}

void UiLeagueLeaderBoardElementScrollLocker::RefreshLocking() {
    if (!elementToLock) return;
    const Vector3 view = scrollHelper->GetElementViewPosition(elementToLock->transform);
    if (view.y >= lockBottomPositionY && view.y <= lockTopPositionY) return DestroyLockedElement();
    if (lockedElement || !elementMaker) return;
    lockedElement = elementMaker->CreateUiLeagueLeaderBoardElement(&scrollHelper->ViewportRectTransform());
    if (!lockedElement) return;
    lockedElement->CopyFrom(*elementToLock);
    lockedElement->Initialize();
    if (view.y > lockTopPositionY) {
        lockedElement->EnableTopMask();
    } else {
        lockedElement->EnableBottomMask();
    }
    // Equal anchors make the copy's anchored position mean the same as the original's. With limits
    // -950 and -50, a row at -1200 is pinned at -950, and one at 30 at -50.
    RectTransform& copy = lockedElement->Rect();
    const RectTransform& original = elementToLock->Rect();
    copy.SetAnchors(original.AnchorMin(), original.AnchorMax());
    copy.SetAnchoredPosition({view.x, view.y < lockBottomPositionY ? lockBottomPositionY : lockTopPositionY});
}

void UiLeagueLeaderBoardElementScrollLocker::DestroyLockedElement() {
    if (!lockedElement) return;
    lockedElement->Deinitialize();
    if (elementMaker) elementMaker->DestroyUiLeagueLeaderBoardElement(lockedElement);
    lockedElement = nullptr;
}

}  // namespace Inkvale
