/*
 * Once a frame, in the Input phase, turns the gathered reports into the view that Input reads.
 * Contacts become touches first, then finished contacts are dropped, and last the keys and
 * one-frame changes are taken over.
 */
#include "engine/input/InputState.h"

#include "engine/base/ClassWide.h"
#include "engine/base/FrameLoop.h"

namespace Inkvale {

InputState& InputState::Current() {
    return ClassWide<InputState>();
}

InputState::InputState() {
    FrameLoop::On(FramePhase::Input).Add(this, &InputState::BeginFrame);
}

void InputState::BeginFrame() {
    touches.clear();
    for (Contact& contact : contacts) {
        TouchPhase phase = contact.position == contact.shownPosition ? TouchPhase::Stationary : TouchPhase::Moved;
        Vector2 position = contact.position;
        // Tested before the lift, so a finger that is already up still begins here and ends a
        // frame later.
        if (contact.fingerId < 0) {
            if (!MayBegin(contact)) continue;
            contact.fingerId = FreeFingerId();
            phase = TouchPhase::Began;
            // Down at x 10 and moved to 14 before the frame, a finger shows Began at 10, then
            // Moved to 14 with a delta of 4.
            position = contact.shownPosition = contact.downPosition;
        } else if (contact.isCanceled) {
            phase = TouchPhase::Canceled;
        } else if (contact.isLifted) {
            phase = TouchPhase::Ended;
        }
        touches.push_back({contact.fingerId, phase, position, position - contact.shownPosition});
        contact.shownPosition = position;
    }
    // Contacts are dropped only now, so that an ending touch still blocks a waiting tap and keeps
    // its id from being reused in this frame.
    for (const Touch& touch : touches) {
        if (!touch.IsOver()) continue;
        std::erase_if(contacts, [&](const Contact& contact) { return contact.fingerId == touch.fingerId; });
    }

    pointer = touches.empty() ? reportedPointer : touches.front().position;
    keys = reportedKeys;
    changes = std::exchange(reportedChanges, {});
}

InputState::Contact* InputState::FindHeld(std::int64_t source) {
    const auto found = std::ranges::find_if(contacts, [&](const Contact& contact) {
        return contact.source == source && !contact.isLifted && !contact.isCanceled;
    });
    return found == contacts.end() ? nullptr : &*found;
}

// A quick second tap waits until the first has been shown to its end, so that it is not taken for a second finger.
bool InputState::MayBegin(const Contact& contact) const {
    // Scans the contacts older than this one, which must therefore be an element of the vector.
    return std::none_of(contacts.data(), &contact, [&](const Contact& earlier) {
        return !isMultiTouchEnabled || earlier.source == contact.source;
    });
}

int InputState::FreeFingerId() const {
    // With 0 and 2 taken this gives 1; waiting contacts hold a negative id and take none.
    int id = 0;
    while (std::ranges::find(contacts, id, &Contact::fingerId) != contacts.end()) ++id;
    return id;
}

}  // namespace Inkvale
