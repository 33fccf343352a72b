/*
 * Runs the game in a desktop window. `Run` starts the app, then waits for a frame, handles events,
 * fits the screen, runs the frame and presents it until a quit is requested. `FitScreen` keeps the
 * game area in `area`, which `Draw`, called in the draw phase, reads to place the picture.
 */
#include "app/WindowedGame.h"

#include <random>

#include "engine/assets/Assets.h"
#include "engine/audio/Audio.h"
#include "engine/base/FrameLoop.h"
#include "engine/base/Random.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/scene/AppLifecycle.h"
#include "platform/SystemNotices.h"
#include "platform/desktop/FramePacer.h"

namespace Inkvale {

WindowedGame::WindowedGame(PlatformServices services) : window(Platform::App().productName), app(std::move(services)) {
    window.SetIcon(*Assets::Load<Sprite>("icon"));
    FrameLoop::On(FramePhase::Draw).Add(this, &WindowedGame::Draw);
}

void WindowedGame::Run() {
    Random::Seed(std::random_device()());
    Audio::OpenDevice();
    FitScreen();
    app.Start();

    FramePacer pacer;
    while (!AppLifecycle::IsQuitRequested()) {
        const double seconds = pacer.WaitForNextFrame(Platform::App().targetFrameRate);
        const bool wasInBackground = Platform::Notices().IsInBackground();
        window.HandleEvents();
        // Tested on both sides of `HandleEvents`, so the pass on which the game leaves or returns
        // is dropped too.
        if (wasInBackground || Platform::Notices().IsInBackground()) {
            pacer.Restart();
            continue;
        }
        FitScreen();
        app.RunFrame(seconds);
        window.Present();
    }
    app.Quit();
}

void WindowedGame::FitScreen() {
    area = window.GameArea();
    Screen::SetSize(area.width, area.height);
}

void WindowedGame::Draw() {
    graphics.DrawFrame({area.left, 0});
}

}  // namespace Inkvale
