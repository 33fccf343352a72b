/*
 * Answers from the view that InputState builds at the start of a frame, so that readers agree
 * until ResetInputAxes edits it. The multi-touch and text switches are written straight to the
 * state and count at once for later reports.
 */
#include "engine/input/Input.h"

#include "engine/input/InputFeed.h"
#include "engine/input/InputState.h"

namespace Inkvale {

std::span<const Touch> Input::Touches() {
    return InputState::Current().touches;
}

bool Input::MultiTouchEnabled() {
    return InputState::Current().isMultiTouchEnabled;
}

void Input::SetMultiTouchEnabled(bool isEnabled) {
    InputState::Current().isMultiTouchEnabled = isEnabled;
}

Vector2 Input::PointerPosition() {
    return InputState::Current().pointer;
}

Vector2 Input::WheelDelta() {
    return InputState::Current().changes.wheel;
}

bool Input::GetKey(KeyCode key) {
    return InputState::Current().keys[static_cast<std::size_t>(key)];
}

bool Input::GetKeyDown(KeyCode key) {
    return InputState::Current().changes.down[static_cast<std::size_t>(key)];
}

bool Input::GetKeyUp(KeyCode key) {
    return InputState::Current().changes.up[static_cast<std::size_t>(key)];
}

bool Input::GetKeyTyped(KeyCode key) {
    return InputState::Current().changes.typed[static_cast<std::size_t>(key)];
}

bool Input::GetKeyTyped(KeyCode key, KeyModifiers held) {
    const InputState::Changes& changes = InputState::Current().changes;
    const auto index = static_cast<std::size_t>(key);
    // Modifiers that are not asked for are not ruled out: asking for Control alone also matches a
    // press with Control and Shift.
    return changes.typed[index] && (!held.control || changes.typedWithControl[index]) &&
           (!held.shift || changes.typedWithShift[index]);
}

const std::string& Input::TypedText() {
    return InputState::Current().changes.text;
}

bool Input::TextInputActive() {
    return InputState::Current().isTextInputActive;
}

void Input::SetTextInputActive(bool isActive) {
    InputState::Current().isTextInputActive = isActive;
}

void Input::ResetInputAxes() {
    InputState& state = InputState::Current();
    // An end that is hidden now would never be seen, and its touch would stay open for good.
    std::erase_if(state.touches, [](const Touch& touch) { return !touch.IsOver(); });
    // The touches left were ending anyway; as Canceled they no longer look like a completed lift.
    for (Touch& touch : state.touches) touch.phase = TouchPhase::Canceled;
    state.keys.reset();
    // Reports that have arrived since the frame began are kept apart and still show in the next
    // one.
    state.changes = {};
    // Held keys therefore also get their up edge in the next frame.
    InputFeed::CancelAll();
}

}  // namespace Inkvale
