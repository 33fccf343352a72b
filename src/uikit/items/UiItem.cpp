/*
 * Runs an item's showing and hiding as a start step and an end step. Show and Hide store the
 * caller's callbacks, then choose what drives the steps: the animator's state behaviour if there
 * is one, else a UiItemTransition on the object, else nothing, in which case both steps run before
 * the call returns. The Handle methods unsubscribe, run the virtual hook and then the stored
 * callback. Initialize passes the canvas sorting on to children, so that has to be set first.
 */
#include "uikit/items/UiItem.h"

#include "engine/animation/animator/Animator.h"
#include "engine/animation/tween/Tweens.h"
#include "engine/base/Fields.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/services/Services.h"
#include "uikit/items/IScreenStateEvents.h"
#include "uikit/items/RelativeSortingOrder.h"
#include "uikit/items/UiItemHideStateMachineBehaviour.h"
#include "uikit/items/UiItemShowStateMachineBehaviour.h"
#include "uikit/managers/UiManager.h"
#include "uikit/transitions/UiItemTransition.h"

namespace Inkvale::UiKit {

namespace {

/// Those added meanwhile run in the same pass.
void RunAndClear(std::vector<Callback<>>& callbacks) {
    // Indexed because a callback may add another and make the vector reallocate. The size is read
    // anew each round: if a single callback adds a second one, the loop goes on to i = 1 and runs
    // it too.
    for (std::size_t i = 0; i < callbacks.size(); ++i) callbacks[i].Take()();
    callbacks.clear();
}

}  // namespace

void UiItem::Fields(FieldVisitor& visit) {
    Behaviour::Fields(visit);
    visit("canvas", canvas);
    visit("animator", animator);
}

// The animator is not demanded, since Show and Hide can do without it. The canvas and the group
// are dereferenced unchecked by the accessors below.
void UiItem::CheckContent() {
    if (!canvas || !CanvasGroup()) throw ContentError("a kit item needs its \"canvas\" and a CanvasGroup");
}

void UiItem::Initialize(const IScreenSettings*, IScreenStateEvents* stateEvents) {
    screenStateEvents = stateEvents;
    // Inactive children are included, so a part that is switched on later already has its order.
    for (RelativeSortingOrder* child : GetComponentsInChildren<RelativeSortingOrder>(Inactive::Include)) {
        child->Apply(SortingLayerName(), SortingOrder());
    }
}

void UiItem::Show(Callback<> showCallback, Callback<> shownCallback) {
    sceneObject->SetActive(true);
    isShowing = true;
    showFinishCallback = std::move(showCallback);
    shownFinishCallback = std::move(shownCallback);
    if (animator) {
        // A hide trigger that the animator has not consumed yet could otherwise send it on to the
        // hide state after this show.
        animator->ResetTrigger(UiItemHideStateMachineBehaviour::Trigger);
        animator->SetTrigger(UiItemShowStateMachineBehaviour::Trigger);
    }
    if (const auto behaviour = ShowBehaviour()) {
        behaviour->OnUiItemShow.Add(this, &UiItem::HandleShowStart);
        behaviour->OnUiItemShown.Add(this, &UiItem::HandleShowEnd);
        return;
    }
    const Ref<UiItemTransition> transition = Transition();
    HandleShowStart();
    if (!transition) return HandleShowEnd();
    transition->OnUiItemShown.Add(this, &UiItem::HandleShowEnd);
    transition->PlayShowTransition();
}

void UiItem::Hide(Callback<> hideCallback, Callback<> hiddenCallback) {
    isHiding = true;
    isShowing = false;
    hideFinishCallback = std::move(hideCallback);
    hiddenFinishCallback = std::move(hiddenCallback);
    if (animator) animator->SetTrigger(UiItemHideStateMachineBehaviour::Trigger);
    if (const auto behaviour = HideBehaviour()) {
        behaviour->OnUiItemHide.AddOnce(this, &UiItem::HandleHideStart);
        behaviour->OnUiItemHidden.AddOnce(this, &UiItem::HandleHideEnd);
        return;
    }
    const Ref<UiItemTransition> transition = Transition();
    HandleHideStart();
    // The start's callback may have shown it again.
    if (!isHiding) return;
    if (!transition) return HandleHideEnd();
    transition->OnUiItemHidden.AddOnce(this, &UiItem::HandleHideEnd);
    transition->PlayHideTransition();
}

// With an animator the hide may still be waiting for its state to be entered. The start handler is
// then still subscribed and has to run first, so that the start's callback precedes the end's.
// isHiding is tested afterwards because that callback may itself have finished the hide.
void UiItem::FinishHide() {
    const auto behaviour = HideBehaviour();
    if (behaviour && behaviour->OnUiItemHide.Contains(this, &UiItem::HandleHideStart)) HandleHideStart();
    if (isHiding) HandleHideEnd();
}

Ref<CanvasGroup> UiItem::CanvasGroup() const {
    return GetComponent<Inkvale::CanvasGroup>();
}

int UiItem::SortingOrder() const {
    return canvas->sortingOrder;
}

void UiItem::SetSortingOrder(int order) {
    canvas->overrideSorting = true;
    canvas->sortingOrder = order;
}

const std::string& UiItem::SortingLayerName() const {
    return canvas->sortingLayer.Name();
}

void UiItem::SetSortingLayerName(std::string_view name) {
    canvas->overrideSorting = true;
    if (!name.empty()) canvas->sortingLayer = SortingLayer::Named(name);
}

bool UiItem::IsInteractable() const {
    return CanvasGroup()->interactable;
}

void UiItem::SetInteractable(bool value) {
    CanvasGroup()->interactable = value;
}

Camera* UiItem::UiCamera() const {
    return canvas->WorldCamera();
}

void UiItem::SetUiCamera(Camera* camera) {
    canvas->SetWorldCamera(camera);
}

Ref<UiItemShowStateMachineBehaviour> UiItem::ShowBehaviour() const {
    return animator ? animator->GetBehaviour<UiItemShowStateMachineBehaviour>() : nullptr;
}

Ref<UiItemHideStateMachineBehaviour> UiItem::HideBehaviour() const {
    return animator ? animator->GetBehaviour<UiItemHideStateMachineBehaviour>() : nullptr;
}

Ref<UiItemTransition> UiItem::Transition() const {
    return GetComponent<UiItemTransition>();
}

Ref<IUiManager> UiItem::UiManager() {
    return Services::GetService<IUiManager>();
}

void UiItem::Awake() {
    if (animator) animator->keepsStateOnDisable = true;
    // The instance is dereferenced unchecked, so the manager has to wake before any item does. The
    // qualifier is needed because the static method UiManager hides the class name here.
    SetUiCamera(UiKit::UiManager::Instance()->UiCamera());
}

void UiItem::OnDisable() {
    Tweens::Kill(this);
}

void UiItem::OnShow() {
    if (screenStateEvents) screenStateEvents->Show();
}

void UiItem::OnHide() {
    if (screenStateEvents) screenStateEvents->Hide();
}

void UiItem::OnShown() {
    RunAndClear(shownCallbacks);
}

void UiItem::OnHidden() {
    RunAndClear(hidenCallbacks);
}

void UiItem::HandleShowStart() {
    if (const auto behaviour = ShowBehaviour()) behaviour->OnUiItemShow.Remove(this, &UiItem::HandleShowStart);
    // Taken out before the hook runs: a callback that calls Show again stores a fresh pair, which
    // this run must not consume.
    const Callback<> callback = showFinishCallback.Take();
    OnShow();
    callback();
}

void UiItem::HandleShowEnd() {
    if (const auto behaviour = ShowBehaviour()) behaviour->OnUiItemShown.Remove(this, &UiItem::HandleShowEnd);
    if (const auto transition = Transition()) transition->OnUiItemShown.Remove(this, &UiItem::HandleShowEnd);
    isShowing = false;
    const Callback<> callback = shownFinishCallback.Take();
    OnShown();
    callback();
}

void UiItem::HandleHideStart() {
    if (const auto behaviour = HideBehaviour()) behaviour->OnUiItemHide.Remove(this, &UiItem::HandleHideStart);
    const Callback<> callback = hideFinishCallback.Take();
    OnHide();
    callback();
}

void UiItem::HandleHideEnd() {
    if (const auto behaviour = HideBehaviour()) behaviour->OnUiItemHidden.Remove(this, &UiItem::HandleHideEnd);
    if (const auto transition = Transition()) transition->OnUiItemHidden.Remove(this, &UiItem::HandleHideEnd);
    isHiding = false;
    const Callback<> callback = hiddenFinishCallback.Take();
    OnHidden();
    // Deactivated before the callback, which may destroy the object or show it again; in the other
    // order a fresh show would be switched off at once.
    sceneObject->SetActive(false);
    callback();
}

}  // namespace Inkvale::UiKit
