#pragma once

#include <cstdint>
#include <string_view>

#include "engine/base/Math.h"
#include "engine/input/KeyCode.h"

namespace Inkvale {

/// Where the window, inkvale-drive and tests report what the player does; Input shows it from the next frame on.
/// Positions are pixels from the bottom left. `finger` is any number that tells the caller's fingers apart.
class InputFeed {
public:
    static void FingerDown(Vector2 position, std::int64_t finger = 0);
    /// Moving or lifting a finger that is not down does nothing.
    static void FingerMove(Vector2 position, std::int64_t finger = 0);
    static void FingerUp(Vector2 position, std::int64_t finger = 0);

    /// The mouse, moving with no button held.
    static void Hover(Vector2 position);
    static void Wheel(Vector2 notches);

    /// A second KeyDown without a KeyUp is an auto-repeat. `held` are the modifiers that were down at that moment, as
    /// a window reports them with the key; without them, the modifier keys reported down and not yet up count.
    static void KeyDown(KeyCode key);
    static void KeyDown(KeyCode key, KeyModifiers held);
    static void KeyUp(KeyCode key);
    static void Text(std::string_view utf8);

    /// Cancels every touch and lets go of every key, as when the game goes to the background.
    static void CancelAll();
};

}  // namespace Inkvale
