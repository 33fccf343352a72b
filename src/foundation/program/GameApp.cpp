/*
 * Takes a program from its asset check through its frames to quitting. The constructor prepares
 * types and platform services, Start opens the first scene, and RunFrame advances the frame loop
 * and flushes changed preferences at intervals. The destructor quits a run that is still going
 * before it resets the lifecycle.
 */
#include "foundation/program/GameApp.h"

#include "engine/assets/Assets.h"
#include "engine/base/FrameLoop.h"
#include "engine/scene/AppLifecycle.h"
#include "platform/LanguagePreference.h"
#include "platform/PreferenceStore.h"
#include "platform/SystemNotices.h"

namespace Inkvale {
namespace {

/// Leaves room for one slow frame within the second that a change may wait.
constexpr double FlushInterval = 0.75;

}  // namespace

std::string_view GameApp::Version() {
    return INKVALE_VERSION;
}

void GameApp::RequireAssets() {
    Assets::SetRoot(Assets::BesideProgram());
    if (Assets::HasDocument(FirstScene)) return;
    throw std::runtime_error(
        fmt::format("The game's assets are missing from {}; scripts/play builds them.", Assets::Root().string()));
}

GameApp::GameApp(PlatformServices services, TypeRegistration registerTypes) {
    // First, so that missing assets throw before anything is registered or installed.
    RequireAssets();
    registerTypes();
    Platform::Install(std::move(services));
    Platform::App().version = Version();
}

GameApp::~GameApp() {
    Quit();
    AppLifecycle::Reset();
}

void GameApp::Start(std::string_view scene) {
    isRunning = true;
    RestoreLanguage();
    AppLifecycle::Start(scene);
}

void GameApp::RunFrame(double realSeconds) {
    FrameLoop::RunFrame(realSeconds);

    secondsSinceFlush += realSeconds;
    // The seconds keep adding up while nothing has changed, so a change after a quiet spell is
    // flushed in its own frame, while one made 0.25 s after a flush waits about 0.5 s.
    if (secondsSinceFlush >= FlushInterval && Platform::Preferences().HasUnflushedChanges()) {
        secondsSinceFlush = 0;
        Platform::Preferences().Flush();
        unsavedProgressNotice.Refresh();
    }
}

void GameApp::Quit() {
    // Makes a second call harmless, as when the destructor follows an explicit Quit, and skips a
    // run that never started.
    if (!std::exchange(isRunning, false)) return;
    Platform::Notices().EnterBackground();
    AppLifecycle::Quit();
    // Last, so that what the quit handlers change is written too.
    Platform::Preferences().Flush();
}

}  // namespace Inkvale
