#pragma once

#include <span>
#include <string>

#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

namespace Inkvale {

/// What the player does in this frame. It changes once, at the start of a frame, from what InputFeed was given.
/// The left mouse button is a finger like any other. Positions are pixels from the bottom left.
class Input {
public:
    /// Every finger that is down or has just lifted, each once, oldest first. A still finger is Stationary in every
    /// frame. A tap shorter than a frame is Began in this frame and Ended in the next.
    static std::span<const Touch> Touches();
    static int TouchCount() { return static_cast<int>(Touches().size()); }

    /// While off, a finger that comes down beside another is ignored until it lifts.
    static bool MultiTouchEnabled();
    static void SetMultiTouchEnabled(bool isEnabled);

    /// The oldest finger, or else where the mouse or the last finger was last seen.
    static Vector2 PointerPosition();
    /// Notches of the wheel; y is positive away from the player.
    static Vector2 WheelDelta();

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    /// As GetKeyDown, and also at each auto-repeat of a held key.
    static bool GetKeyTyped(KeyCode key);
    /// As GetKeyTyped, counting only the presses at which at least the modifiers of `held` were down. Each press
    /// brings the modifiers of its own moment, so a chord that goes down and up within one frame still counts.
    static bool GetKeyTyped(KeyCode key, KeyModifiers held);

    /// UTF-8, pasted text included. Empty unless text input is active.
    static const std::string& TypedText();
    /// A text field turns this on while it has the focus; a phone then shows its keyboard.
    static bool TextInputActive();
    static void SetTextInputActive(bool isActive);

    /// Hides this frame's input from whoever reads it later. Open touches are cancelled in the next frame.
    static void ResetInputAxes();
};

}  // namespace Inkvale
