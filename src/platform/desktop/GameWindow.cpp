/*
 * Opens the game's window and turns SDL events into input, notices and quit requests. HandleEvents
 * drains the queue into Handle, which passes each event on to a handler by its kind. Mouse and
 * touch positions go through ToScreen, which gives drawable pixels with the origin at the bottom
 * left of the game area. That area is centred in the window, with side bars where the window is
 * too wide. Strokes begin through Press alone, so that none starts on a bar.
 */
#include "platform/desktop/GameWindow.h"

#include <SDL.h>

#include "engine/input/Input.h"
#include "engine/input/InputFeed.h"
#include "engine/render/Pixels.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/AppLifecycle.h"
#include "platform/ISystemShell.h"
#include "platform/Platform.h"
#include "platform/SystemNotices.h"

namespace Inkvale {
namespace {

constexpr int PreferredHeight = 960;
constexpr int SmallestHeight = 320;
/// Kept free for the title bar, whose size is not known before the window is shown.
constexpr int DecorationHeight = 48;
// The mouse shares the finger calls of InputFeed; this id tells its stroke from those of a touch
// screen.
constexpr std::int64_t MouseFinger = -1;

int PortraitWidth(int height) {
    return height * 9 / 16;
}

GlWindow OpenHidden(const std::string& title) {
    // Without this hint and the next, SDL would report one touch as both a finger and a mouse, and
    // the game would get two strokes. The hints are set before the window is opened, since SDL
    // reads some of them while it starts up.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The click that brings the window to the front also reaches the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Through GLX, a missing driver ends the process inside Xlib before we can say what is wrong.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    return GlWindow(title.c_str(), PortraitWidth(PreferredHeight), PreferredHeight,
                    SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

KeyCode Offset(KeyCode first, int distance) {
    return static_cast<KeyCode>(static_cast<int>(first) + distance);
}

// Letters and digits are mapped by distance, as SDL numbers them in sequence: SDLK_c lies 2 after
// SDLK_a and gives the code 2 after KeyCode::A. This needs KeyCode to be in sequence as well. A
// key without an entry gives None.
KeyCode ToKeyCode(SDL_Keycode key) {
    if (key >= SDLK_a && key <= SDLK_z) return Offset(KeyCode::A, key - SDLK_a);
    if (key >= SDLK_0 && key <= SDLK_9) return Offset(KeyCode::Alpha0, key - SDLK_0);
    switch (key) {
        case SDLK_BACKSPACE: return KeyCode::Backspace;
        case SDLK_DELETE: return KeyCode::Delete;
        case SDLK_TAB: return KeyCode::Tab;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return KeyCode::Return;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return KeyCode::Escape;
        case SDLK_SPACE: return KeyCode::Space;
        case SDLK_UP: return KeyCode::UpArrow;
        case SDLK_DOWN: return KeyCode::DownArrow;
        case SDLK_LEFT: return KeyCode::LeftArrow;
        case SDLK_RIGHT: return KeyCode::RightArrow;
        case SDLK_HOME: return KeyCode::Home;
        case SDLK_END: return KeyCode::End;
        case SDLK_LSHIFT: return KeyCode::LeftShift;
        case SDLK_RSHIFT: return KeyCode::RightShift;
        case SDLK_LCTRL: return KeyCode::LeftControl;
        case SDLK_RCTRL: return KeyCode::RightControl;
        default: return KeyCode::None;
    }
}

KeyCode ButtonToKeyCode(int button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return KeyCode::Mouse0;
        case SDL_BUTTON_RIGHT: return KeyCode::Mouse1;
        case SDL_BUTTON_MIDDLE: return KeyCode::Mouse2;
        default: return KeyCode::None;
    }
}

void FeedButton(KeyCode key, bool isDown) {
    // Buttons without a code, such as the side buttons of a mouse, are dropped here.
    if (key == KeyCode::None) return;
    isDown ? InputFeed::KeyDown(key) : InputFeed::KeyUp(key);
}

void HandleWindowChange(int change) {
    switch (change) {
        case SDL_WINDOWEVENT_MINIMIZED: Platform::Notices().EnterBackground(); break;
        // A maximised window that returns to its normal size is "restored" too, so EnterForeground
        // can be called with no EnterBackground before it.
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: Platform::Notices().EnterForeground(); break;
    }
}

}  // namespace

// The width is at most three quarters of the height, and the height is used in full. A 1920 by
// 1080 window gives a width of 810 with 555 to its left; a 540 by 960 one is filled. A window of
// no size still gives 1 by 1, so that neither side of the area is ever zero.
GameWindow::Area GameWindow::AreaWithin(int windowWidth, int windowHeight) {
    const int width = std::max(1, std::min(windowWidth, windowHeight * 3 / 4));
    return {std::max(0, (windowWidth - width) / 2), width, std::max(1, windowHeight)};
}

GameWindow::GameWindow(const std::string& title) : window(OpenHidden(title)) {
    SDL_Window* handle = window.Handle();
    // With no display SDL falls back to a driver that shows nothing, and the game would seem to hang.
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen" && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        // Whoever names a driver through SDL's hint, or the environment variable behind it, has
        // chosen it and gets no error.
        throw std::runtime_error("There is no display to open the game's window on.");
    }

    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(handle), &usable) == 0 && usable.h < PreferredHeight) {
        // On a display with 768 usable rows the window becomes 720 high and 405 wide. The window
        // is still hidden, so the change of size is not seen.
        const int height = std::max(SmallestHeight, usable.h - DecorationHeight);
        SDL_SetWindowSize(handle, PortraitWidth(height), height);
        SDL_SetWindowPosition(handle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    }
    SDL_SetWindowMinimumSize(handle, PortraitWidth(SmallestHeight), SmallestHeight);
    // Asks for Present to wait for the display. The result is not checked, so callers cannot count
    // on Present to hold the frame rate.
    SDL_GL_SetSwapInterval(1);
    SDL_ShowWindow(handle);
}

GameWindow::Area GameWindow::GameArea() const {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(window.Handle(), &width, &height);
    return AreaWithin(width, height);
}

void GameWindow::SetIcon(const Sprite& icon) {
    const Texture& texture = icon.GetTexture();
    const Vector2 texels(texture.Width(), texture.Height());
    // Uv({0, 1}) and Uv({1, 0}) are opposite corners of the sprite. Taking the first as the origin
    // relies on v falling as the sprite's y rises; otherwise the height would be negative.
    // Rounding comes before the cast to integers, which would cut 63.99 down to 63.
    const glm::ivec2 corner = glm::round(icon.Uv({0, 1}) * texels);
    const glm::ivec2 size = glm::ivec2(glm::round(icon.Uv({1, 0}) * texels)) - corner;
    Pixels pixels = texture.Read(corner.x, corner.y, size.x, size.y);
    // The surface borrows the memory of `pixels`, four bytes to a pixel with no padding, so
    // `pixels` has to outlive it. SDL keeps its own copy of the icon, which is why the surface can
    // be freed at once.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data.data(), size.x, size.y, 32, size.x * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window.Handle(), surface);
    SDL_FreeSurface(surface);
}

void GameWindow::HandleEvents() {
    // SDL's text input follows what Input wants, and is switched only when the two differ.
    if (Input::TextInputActive() != static_cast<bool>(SDL_IsTextInputActive())) {
        Input::TextInputActive() ? SDL_StartTextInput() : SDL_StopTextInput();
    }
    // Blocks the game's loop until something happens, so a minimised game does not spin. The null
    // pointer leaves the event in the queue for the loop below.
    if (Platform::Notices().IsInBackground()) SDL_WaitEvent(nullptr);
    // Empties the queue in one go. The pair of events from DesktopShell::OpenUrl is thus handled
    // together, without the wait above coming between them.
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
}

void GameWindow::Present() {
    SDL_GL_SwapWindow(window.Handle());
}

void GameWindow::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: AppLifecycle::RequestQuit(); break;
        case SDL_WINDOWEVENT: HandleWindowChange(event.window.event); break;
        case SDL_APP_WILLENTERBACKGROUND: Platform::Notices().EnterBackground(); break;
        case SDL_APP_DIDENTERFOREGROUND: Platform::Notices().EnterForeground(); break;
        case SDL_APP_LOWMEMORY: Platform::Notices().OnLowMemory.Raise(); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION: HandleMouse(event); break;
        case SDL_MOUSEWHEEL: InputFeed::Wheel({event.wheel.preciseX, event.wheel.preciseY}); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: HandleFinger(event); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: HandleKey(event); break;
        case SDL_TEXTINPUT: InputFeed::Text(event.text.text); break;
    }
}

// Mouse events count in window units, which differ from drawable pixels on a high-density display.
// Dividing by the window's size gives the fractions that ToScreen expects. Half a unit is added to
// aim at the centre: in a 540 by 960 window with a 1080 by 1920 drawable, the mouse at (0, 0)
// becomes (1, 1919).
void GameWindow::HandleMouse(const SDL_Event& event) {
    int width = 1, height = 1;
    SDL_GetWindowSize(window.Handle(), &width, &height);
    const auto centreOfPixel = [&](int x, int y) { return ToScreen((x + 0.5f) / width, (y + 0.5f) / height); };

    if (event.type == SDL_MOUSEMOTION) {
        const Vector2 position = centreOfPixel(event.motion.x, event.motion.y);
        // Sent for every motion, with or without a button held, and also over the side bars.
        InputFeed::Hover(position);
        InputFeed::FingerMove(position, MouseFinger);
        return;
    }
    const bool isDown = event.type == SDL_MOUSEBUTTONDOWN;
    // Each known button is fed as a key, but only the left one goes on to make a stroke.
    FeedButton(ButtonToKeyCode(event.button.button), isDown);
    if (event.button.button != SDL_BUTTON_LEFT) return;
    const Vector2 position = centreOfPixel(event.button.x, event.button.y);
    // The release is not held back as the press may be, so InputFeed can get a FingerUp for a
    // stroke that Press did not start.
    isDown ? Press(position, MouseFinger) : InputFeed::FingerUp(position, MouseFinger);
}

void GameWindow::HandleFinger(const SDL_Event& event) {
    // A touchpad reports fingers too, but in its own coordinates, and moves the mouse anyway.
    if (SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    // Touch positions already come as fractions of the window, so they need no division.
    const Vector2 position = ToScreen(event.tfinger.x, event.tfinger.y);
    switch (event.type) {
        case SDL_FINGERDOWN: Press(position, event.tfinger.fingerId); break;
        case SDL_FINGERMOTION: InputFeed::FingerMove(position, event.tfinger.fingerId); break;
        case SDL_FINGERUP: InputFeed::FingerUp(position, event.tfinger.fingerId); break;
    }
}

// A key brings the modifiers of its own moment: a quick chord has let go of them before the frame that reads it.
void GameWindow::HandleKey(const SDL_Event& event) {
    const SDL_Keysym& keysym = event.key.keysym;
    const KeyModifiers held{.control = (keysym.mod & KMOD_CTRL) != 0, .shift = (keysym.mod & KMOD_SHIFT) != 0};
    const KeyCode key = ToKeyCode(keysym.sym);
    const bool isDown = event.type == SDL_KEYDOWN;
    if (key != KeyCode::None) isDown ? InputFeed::KeyDown(key, held) : InputFeed::KeyUp(key);
    // Pasting comes on top of the key itself, which has been fed above. A held chord repeats,
    // since the system's key repeat arrives as further SDL_KEYDOWN events.
    if (isDown && keysym.sym == SDLK_v && held.control && Input::TextInputActive()) {
        InputFeed::Text(Platform::Shell().Clipboard());
    }
}

// Takes fractions from the top left and turns y upwards. In a 1920 by 1080 drawable, (0.5, 0.25)
// gives x = 960 - 555 = 405, the middle of the area, and y = 810. Over the left bar x is negative.
Vector2 GameWindow::ToScreen(float x, float y) const {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(window.Handle(), &width, &height);
    return {x * width - AreaWithin(width, height).left, (1 - y) * height};
}

// A stroke may run out over a side bar, but does not start on one.
void GameWindow::Press(Vector2 position, std::int64_t finger) const {
    // Only x is checked, because the area spans the full height of the window.
    if (position.x >= 0 && position.x <= GameArea().width) InputFeed::FingerDown(position, finger);
}

}  // namespace Inkvale
