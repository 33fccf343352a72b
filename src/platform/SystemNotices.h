#pragma once

#include "engine/base/Event.h"

namespace Inkvale {

/// What the operating system tells the game, always on the main thread and between frames.
/// No frame runs while the game is in the background.
class SystemNotices {
public:
    /// True on coming back. Raised after the engine's pause hook.
    Event<bool> OnVisibilityChanged;
    Event<> OnLowMemory;

    bool IsInBackground() const;
    /// Cancels open touches, raises pause and the notice, then flushes what their handlers have stored.
    /// Each of the pair does nothing when the game is there already.
    void EnterBackground();
    void EnterForeground();
};

}  // namespace Inkvale
