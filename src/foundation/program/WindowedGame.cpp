#include "foundation/program/WindowedGame.h"

#include <random>

#include "engine/assets/Assets.h"
#include "engine/audio/Audio.h"
#include "engine/base/FrameLoop.h"
#include "engine/base/Random.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/scene/AppLifecycle.h"
#include "foundation/native/splash/SplashHelper.h"
#include "foundation/program/TextureDetail.h"
#include "platform/SystemNotices.h"
#include "platform/desktop/FramePacer.h"

namespace Inkvale {
namespace {

/// The loader screen's background, from its template: the splash lies on it too, so the change is not seen.
constexpr std::string_view LoaderBackground = "#9a86c6";

}  // namespace

WindowedGame::WindowedGame(PlatformServices services, const std::string& title, GameApp::TypeRegistration registerTypes)
    : window(title), app(std::move(services), registerTypes) {
    FrameLoop::On(FramePhase::Draw).Add(this, &WindowedGame::Draw);
}

void WindowedGame::Run(std::string_view scene) {
    ShowSplash();
    window.SetIcon(*Assets::Load<Sprite>("icon"));
    Random::Seed(std::random_device()());
    Audio::OpenDevice();
    FitScreen();
    app.Start(scene);

    FramePacer pacer;
    while (!AppLifecycle::IsQuitRequested()) {
        const double seconds = pacer.WaitForNextFrame(Platform::App().targetFrameRate);
        const bool wasInBackground = Platform::Notices().IsInBackground();
        window.HandleEvents();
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

// Stands for the phone's own splash screen, which shows before the game has loaded anything, and is what the loader
// screen shows first. Its colour comes first, as a phone's window background does: decoding the picture and the first
// drawing with a texture take some 30 ms on the software renderer, which the window need not stay empty for.
void WindowedGame::ShowSplash() {
    FitScreen();
    const Color background = Color::FromHex(LoaderBackground).value_or(Color::Black());
    graphics.DrawPicture({area.left, 0}, background, [](MeshBatch&) {});
    window.Present();
    SplashHelper splashHelper;
    const Ref<Sprite> splash = splashHelper.LoadSplash();
    graphics.DrawPicture({area.left, 0}, background, [&](MeshBatch& batch) {
        if (splash) batch.AddSprite(*splash, Rect::FromCenter(Screen::Size() / 2.0f, splashHelper.SplashSize()), {});
    });
    window.Present();
}

void WindowedGame::FitScreen() {
    area = window.GameArea();
    Screen::SetSize(area.width, area.height);
    graphics.SetSkippedTextureLevels(SkippedTextureLevels(area.height));
}

void WindowedGame::Draw() {
    graphics.DrawFrame({area.left, 0});
}

}  // namespace Inkvale
