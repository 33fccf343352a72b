#pragma once

#include "engine/base/Enum.h"

namespace Inkvale {

// clang-format off
/// Keys and mouse buttons: Mouse0 is the left one, Mouse1 the right one. Escape is also a phone's back button.
INKVALE_ENUM(KeyCode, None,
    Backspace, Delete, Tab, Return, Escape, Space,
    UpArrow, DownArrow, LeftArrow, RightArrow, Home, End,
    LeftShift, RightShift, LeftControl, RightControl,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Mouse0, Mouse1, Mouse2);
// clang-format on

/// The modifier keys that were down as a key went down.
struct KeyModifiers {
    bool control = false;
    bool shift = false;
};

}  // namespace Inkvale
