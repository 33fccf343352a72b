#pragma once

#include <bitset>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Object.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

namespace Inkvale {

/// What stands between InputFeed and Input: the reports since the last frame, and this frame's view of them.
struct InputState final : Object {
    using Keys = std::bitset<static_cast<std::size_t>(KeyCode::Mouse2) + 1>;

    /// One stay of a finger on the screen. It lives until Input has shown its end.
    struct Contact {
        std::int64_t source = 0;
        Vector2 downPosition;
        Vector2 position;
        Vector2 shownPosition;
        /// Negative until Began has been shown.
        int fingerId = -1;
        bool isLifted = false;
        bool isCanceled = false;
    };

    /// What lasts one frame only.
    struct Changes {
        Keys down;
        Keys up;
        Keys typed;
        /// Of the typed keys, those that Control was down for as they went down, and those that Shift was.
        Keys typedWithControl;
        Keys typedWithShift;
        Vector2 wheel;
        std::string text;
    };

    static InputState& Current();

    InputState();

    Contact* FindHeld(std::int64_t source);

    std::vector<Contact> contacts;
    Keys reportedKeys;
    Changes reportedChanges;
    Vector2 reportedPointer;

    std::vector<Touch> touches;
    Keys keys;
    Changes changes;
    Vector2 pointer;

    bool isMultiTouchEnabled = true;
    bool isTextInputActive = false;

private:
    /// Turns the reports into this frame's view.
    void BeginFrame();
    bool MayBegin(const Contact& contact) const;
    int FreeFingerId() const;
};

}  // namespace Inkvale
