#pragma once

#include "engine/base/Enum.h"
#include "engine/base/Math.h"

namespace Inkvale {

INKVALE_ENUM(TouchPhase, Began, Moved, Stationary, Ended, Canceled);

/// One finger in one frame. Positions are pixels from the bottom left of the screen.
struct Touch {
    /// The lowest number that was free when the finger came down: 0 for a lone finger, and for the mouse.
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vector2 position;
    Vector2 deltaPosition;

    bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

}  // namespace Inkvale
