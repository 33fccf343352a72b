#pragma once

#include <gmock/gmock.h>

#include "drive/Driver.h"

namespace Inkvale {

/// A test that boots the whole game in this process, with its real content, and plays it by the driver's commands.
/// Between commands it may call the game's own classes. A failed command, or a fault in the log, ends the test.
///
///     Boot("--offline --pref sessions_count=3");
///     Run("press PlayButton");
///     EXPECT_EQ(Run("pref sessions_count").At("value"), 4);
class GameTest : public testing::Test {
protected:
    ~GameTest() override;

    /// Takes the driver's options, and returns once the start-up is past the consent, unless that is manual.
    /// Booting again quits first and keeps the save folder: it is a restart.
    void Boot(std::string_view options = {});
    /// The same with an empty save folder.
    void BootNewPlayer(std::string_view options = {});
    /// As Boot, with the children of a template, given as text, in place of the first scene.
    void BootScene(std::string_view json, std::string_view options = {});
    void Quit();
    /// Ends the process as a kill would: the store is flushed, and only what it then had on disk survives, whatever
    /// the game writes as it quits. The next `Boot` starts on that.
    void Kill();

    /// Runs commands, one to a line, and gives the last answer.
    Json Run(std::string_view commands);
    /// The error of a command that is expected to fail; empty if it does not.
    std::string ErrorOf(std::string_view command);
    /// What the driver has journalled since the last look, oldest first.
    Json::Array Events();
    /// How many of those events have that name.
    int CountEvents(std::string_view name);

    /// After the third won level the spin-off's preview leads into its map, and `advance` on into the map's first
    /// level: these commands leave both for the menu, by the pause and the map's back button.
    static constexpr std::string_view LeaveSpinOffMap =
        "wait 2\npress PauseButton\nuntil screen Result\npress MenuButton\nuntil screen BoltreachMap\n"
        "press BackButton\nuntil screen MainMenu";

    TemporaryFolder saves;
    std::unique_ptr<Driver> driver;

private:
    void Prepare(std::string_view options, std::string_view scene);
};

/// Lets a failed expectation show the value.
inline void PrintTo(const Json& json, std::ostream* stream) {
    *stream << json.Dump();
}

}  // namespace Inkvale
