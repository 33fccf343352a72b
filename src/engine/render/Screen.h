#pragma once

#include "engine/base/Rect.h"

/// The part of the window that the game is drawn in. Pixels count from its bottom left.
namespace Inkvale::Screen {

/// 540 x 960 until it is set.
int Width();
int Height();
Vector2 Size();
void SetSize(int width, int height);

/// That of a phone with this many pixels across: 210 at 540.
float Dpi();

/// What notches and rounded corners leave free: in a window, everything.
Rect SafeArea();

}  // namespace Inkvale::Screen
