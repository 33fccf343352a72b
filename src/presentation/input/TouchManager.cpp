#include "presentation/input/TouchManager.h"

#include "core/input/EventSystemController.h"
#include "core/lifecycle/BehaviourLifecycle.h"
#include "engine/input/Input.h"
#include "engine/ui/events/EventSystem.h"
#include "foundation/appinfo/BuildInfo.h"
#include "presentation/screens/UiScreenManager.h"

namespace Inkvale {

void TouchManager::Initialize() {
    Input::SetMultiTouchEnabled(BuildInfo::IsDebugBuild());
    SetEnabled(true);
}

void TouchManager::SetEnabled(bool value) {
    if (std::exchange(isPolling, value) == value) return;
    if (value) {
        BehaviourLifecycle::OnUpdate.Add(this, &TouchManager::BehaviourLifecycle_OnUpdate);
    } else {
        BehaviourLifecycle::OnUpdate.RemoveAll(this);
    }
    OnEnableChanged.Raise(value);
}

void TouchManager::SetCovered(bool value) {
    if (std::exchange(isCovered, value) == value || !value) return;
    isRefused = true;
    if (std::exchange(isBegan, false)) OnEnded.Raise(false, lastPosition);
}

bool TouchManager::TakesNewTouch() const {
    return isPolling && !isCovered && Ui::UiScreenManager::IsTouchable();
}

void TouchManager::BehaviourLifecycle_OnUpdate() {
    // By index and by value, as a handler may reset the input.
    for (int i = 0; i < Input::TouchCount(); ++i) HandleTouch(Touch(Input::Touches()[i]));
}

void TouchManager::HandleTouch(const Touch& touch) {
    if (touch.phase == TouchPhase::Began) isRefused = isCovered;
    const bool isAllowed = !isRefused && Ui::UiScreenManager::IsTouchable();
    switch (touch.phase) {
        case TouchPhase::Began: BeginTouch(touch.position); break;
        case TouchPhase::Moved:
        case TouchPhase::Stationary:
            if (isAllowed && !EventSystemController::IsPointerOverSceneObject(touch.fingerId))
                UpdateTouch(touch.position);
            break;
        // The UI takes only the touches that begin on it: a stroke that slides over a button and lifts there is the
        // level's, and ends as one. Many strokes end at the top or bottom edge, where the buttons are.
        case TouchPhase::Ended: EndTouch(isAllowed, touch.position); break;
        case TouchPhase::Canceled: EndTouch(false, touch.position); break;
    }
    OnTouchPhase.Raise(touch.phase);
}

void TouchManager::BeginTouch(Vector2 position) {
    // A touch that was open when polling stopped has never ended.
    EndTouch(false, position);
    beganPosition = position;

    const bool isOnUi = EventSystemController::HasEventSystem() && !EventSystem::RaycastAll(position).empty();
    if (!isOnUi && TakesNewTouch()) {
        OnFirstTouch.Raise(position);
        UpdateTouch(position);
    }
    isBeganAnywhere = true;
    OnBeganTouchAnywhere.Raise();
}

void TouchManager::UpdateTouch(Vector2 position) {
    lastPosition = position;
    (std::exchange(isBegan, true) ? OnMove : OnBegan).Raise(position);
}

void TouchManager::EndTouch(bool success, Vector2 position) {
    if (std::exchange(isBegan, false)) OnEnded.Raise(success, position);
    if (std::exchange(isBeganAnywhere, false)) OnEndTouchAnywhere.Raise();
}

}  // namespace Inkvale
