#pragma once

#include <string>

#include "engine/base/Math.h"
#include "platform/desktop/GlWindow.h"

union SDL_Event;

namespace Inkvale {

class Sprite;

/// The desktop's stand-in for a phone's screen. It passes the mouse, the touch screen and the keys to InputFeed, and
/// minimising, restoring and closing to SystemNotices and AppLifecycle.
class GameWindow {
public:
    /// The part of the window that shows the game, in pixels: all of it, or the middle between two side bars.
    struct Area {
        int left = 0;
        int width = 0;
        int height = 0;
    };

    static Area AreaWithin(int windowWidth, int windowHeight);

    /// Raises a sentence for the player when there is no display or no usable OpenGL.
    explicit GameWindow(const std::string& title);

    Area GameArea() const;
    void SetIcon(const Sprite& icon);

    /// In the background this sleeps until something happens.
    void HandleEvents();
    void Present();

private:
    void Handle(const SDL_Event& event);
    void HandleMouse(const SDL_Event& event);
    void HandleFinger(const SDL_Event& event);
    void HandleKey(const SDL_Event& event);
    /// From fractions of the window, counted from its top left.
    Vector2 ToScreen(float x, float y) const;
    void Press(Vector2 position, std::int64_t finger) const;

    GlWindow window;
};

}  // namespace Inkvale
