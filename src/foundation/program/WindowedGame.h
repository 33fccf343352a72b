#pragma once

#include "engine/render/Graphics.h"
#include "foundation/program/GameApp.h"
#include "platform/desktop/GameWindow.h"

namespace Inkvale {

/// A program as a player runs it: in a window, in real time, with sound.
class WindowedGame final : public Object {
public:
    /// Raises a sentence for the player when the game cannot run here. The title is the window's.
    WindowedGame(PlatformServices services, const std::string& title, GameApp::TypeRegistration registerTypes);

    /// Returns when the window is closed or the game quits.
    void Run(std::string_view scene = GameApp::FirstScene);

private:
    void ShowSplash();
    void FitScreen();
    void Draw();

    GameWindow window;
    GameApp app;
    Graphics graphics;
    GameWindow::Area area;
};

}  // namespace Inkvale
