/*
 * Polls the keyboard on each update, from construction on, and registers a deferred event for each
 * watched key that passes its test.
 */
#include "core/events/InputKeys.h"

#include "core/lifecycle/BehaviourLifecycle.h"
#include "engine/base/ClassWide.h"
#include "engine/input/Input.h"

namespace Inkvale {

namespace Core {

InputKeys::InputKeys() {
    BehaviourLifecycle::OnUpdate.Add(this, &InputKeys::BehaviourLifecycle_OnUpdate);
}

FilteredEvent<KeyCode>& InputKeys::EventInputKey() {
    return ClassWide<InputKeys>().held;
}

FilteredEvent<KeyCode>& InputKeys::EventInputKeyDown() {
    return ClassWide<InputKeys>().pressed;
}

FilteredEvent<KeyCode>& InputKeys::EventInputKeyUp() {
    return ClassWide<InputKeys>().released;
}

void InputKeys::BehaviourLifecycle_OnUpdate() {
    // This only queues the keys; handlers run later, in `Notify`. A key that stays down is queued
    // again on each update.
    held.RegisterWhere(&Input::GetKey);
    pressed.RegisterWhere(&Input::GetKeyDown);
    released.RegisterWhere(&Input::GetKeyUp);
}

}  // namespace Core

}  // namespace Inkvale
