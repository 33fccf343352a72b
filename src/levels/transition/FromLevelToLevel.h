#pragma once

#include "engine/base/Callback.h"

namespace Inkvale {

/// Hides a change of what is on the screen behind a cover.
class FromLevelToLevel {
public:
    /// Covers with a sound, calls `onShowed` to make the change, uncovers, and calls `onHided`.
    static void PlayTransition(Callback<> onShowed, Callback<> onHided = nullptr);
    static void Show(Callback<> onShowed);
    static void Hide(Callback<> onHided);
};

}  // namespace Inkvale
