#pragma once

#include <string_view>

#include "foundation/program/UnsavedProgressNotice.h"
#include "platform/Platform.h"

namespace Inkvale {

/// One run of a program, the game or the kit, from its first scene to quitting, for whoever supplies the frames: the
/// window or the driver.
/// When it dies the store is closed and all class-wide state is gone, so another run can follow in the same process.
class GameApp {
public:
    static constexpr std::string_view FirstScene = "templates/FirstScene";
    /// What a copy of a program shows in place of its first scene when another copy has the save folder.
    static constexpr std::string_view AlreadyOpenScene = "templates/ui/AlreadyOpen";
    static std::string_view Version();

    /// Finds the assets, and raises a sentence for the player when they are missing.
    static void RequireAssets();

    /// Registers every type that the program's scenes and settings name.
    using TypeRegistration = void (*)();

    /// Nothing of the program runs before Start.
    GameApp(PlatformServices services, TypeRegistration registerTypes);
    ~GameApp();
    GameApp(const GameApp&) = delete;
    GameApp& operator=(const GameApp&) = delete;

    void Start(std::string_view scene = FirstScene);
    void RunFrame(double realSeconds);
    /// Pause and the background notice, then quit, then the destroy handlers, all with the store still open.
    void Quit();

private:
    bool isRunning = false;
    double secondsSinceFlush = 0;
    UnsavedProgressNotice unsavedProgressNotice;
};

}  // namespace Inkvale
