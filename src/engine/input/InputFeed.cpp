/*
 * Gathers reports in the waiting half of InputState, leaving the view that Input reads untouched
 * until the next frame begins. Key edges, wheel notches and text add up between frames, while a
 * finger or the pointer keeps only its latest position.
 */
#include "engine/input/InputFeed.h"

#include "engine/input/InputState.h"

namespace Inkvale {

void InputFeed::FingerDown(Vector2 position, std::int64_t finger) {
    InputState& state = InputState::Current();
    // Its lift was never reported.
    if (InputState::Contact* stale = state.FindHeld(finger)) stale->isLifted = true;

    const bool isAnotherHeld = std::ranges::any_of(
        state.contacts, [](const InputState::Contact& contact) { return !contact.isLifted && !contact.isCanceled; });
    // Without a contact, FindHeld finds nothing for this finger, so its moves and its lift are
    // dropped too.
    if (isAnotherHeld && !state.isMultiTouchEnabled) return;

    // The landing point is kept apart from the current one, so that Began can show it even if the
    // finger moves before the next frame.
    state.contacts.push_back({.source = finger, .downPosition = position, .position = position});
    state.reportedPointer = position;
}

void InputFeed::FingerMove(Vector2 position, std::int64_t finger) {
    InputState& state = InputState::Current();
    if (InputState::Contact* contact = state.FindHeld(finger)) state.reportedPointer = contact->position = position;
}

void InputFeed::FingerUp(Vector2 position, std::int64_t finger) {
    // Must come before the contact is marked as lifted, because FindHeld skips lifted contacts and
    // the final position would be lost.
    FingerMove(position, finger);
    if (InputState::Contact* contact = InputState::Current().FindHeld(finger)) contact->isLifted = true;
}

void InputFeed::Hover(Vector2 position) {
    InputState::Current().reportedPointer = position;
}

void InputFeed::Wheel(Vector2 notches) {
    InputState::Current().reportedChanges.wheel += notches;
}

void InputFeed::KeyDown(KeyCode key) {
    const InputState::Keys& held = InputState::Current().reportedKeys;
    const auto isHeld = [&](KeyCode modifier) { return held[static_cast<std::size_t>(modifier)]; };
    KeyDown(key, {.control = isHeld(KeyCode::LeftControl) || isHeld(KeyCode::RightControl),
                  .shift = isHeld(KeyCode::LeftShift) || isHeld(KeyCode::RightShift)});
}

void InputFeed::KeyDown(KeyCode key, KeyModifiers held) {
    InputState& state = InputState::Current();
    const auto index = static_cast<std::size_t>(key);
    // Has to be tested before the key is marked as held below. An auto-repeat fails the test and
    // sets only the typed bits.
    if (!state.reportedKeys[index]) state.reportedChanges.down.set(index);
    state.reportedChanges.typed.set(index);
    if (held.control) state.reportedChanges.typedWithControl.set(index);
    if (held.shift) state.reportedChanges.typedWithShift.set(index);
    state.reportedKeys.set(index);
}

void InputFeed::KeyUp(KeyCode key) {
    InputState& state = InputState::Current();
    const auto index = static_cast<std::size_t>(key);
    // A key that was not reported down gives no up edge. One pressed and released between two
    // frames shows both edges, though it never shows as held.
    if (state.reportedKeys[index]) state.reportedChanges.up.set(index);
    state.reportedKeys.reset(index);
}

void InputFeed::Text(std::string_view utf8) {
    InputState& state = InputState::Current();
    if (state.isTextInputActive) state.reportedChanges.text += utf8;
}

void InputFeed::CancelAll() {
    InputState& state = InputState::Current();
    // These touches have not been shown as Began, so they vanish without a Canceled.
    std::erase_if(state.contacts, [](const InputState::Contact& contact) { return contact.fingerId < 0; });
    for (InputState::Contact& contact : state.contacts) contact.isCanceled = true;
    state.reportedChanges.up |= state.reportedKeys;
    state.reportedKeys.reset();
}

}  // namespace Inkvale
