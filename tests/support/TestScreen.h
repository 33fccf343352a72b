#pragma once

#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"
#include "platform/desktop/OffscreenContext.h"

namespace Inkvale {

/// A screen without a display, for tests of what the scene's cameras show.
class TestScreen {
public:
    explicit TestScreen(int width = 540, int height = 960) : context(width, height) { Screen::SetSize(width, height); }

    /// `Capture().SavePng(file)` lets you look at it.
    Pixels Capture() {
        graphics.DrawFrame();
        return graphics.ReadFrame();
    }

    OffscreenContext context;
    Graphics graphics;
};

}  // namespace Inkvale
