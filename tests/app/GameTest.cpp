/*
 * Carries a test's game through its life: each boot quits the running driver, builds a new one on
 * the same save folder and starts it, and commands then go to that driver line by line. The folder
 * outlives the driver, which is what makes a restart, a new player or a kill possible.
 */
#include "app/GameTest.h"

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "engine/assets/Assets.h"
#include "foundation/contracts/IAdvertisingManager.h"
#include "foundation/services/Services.h"
#include "platform/Platform.h"
#include "platform/PreferenceStore.h"

namespace Inkvale {

// Quits while the folder and the driver still exist. An exception leaving a destructor would end
// the process, so it is turned into a test failure.
GameTest::~GameTest() {
    EXPECT_NO_THROW(Quit());
}

void GameTest::Boot(std::string_view options) {
    Prepare(options, {});
    driver->Start();
    // With manual consent the start-up waits for the test, so waiting here for the ads would fail.
    if (driver->Options().consent == DriveOptions::Consent::Manual) return;
    driver->WaitUntil([] { return Services::AdvertisingManager() != nullptr; }, "the start-up did not reach the ads");
}

void GameTest::BootNewPlayer(std::string_view options) {
    Quit();
    std::filesystem::remove_all(saves.Path());
    Boot(options);
}

void GameTest::BootScene(std::string_view json, std::string_view options) {
    const std::string path = "test/Scene";
    Prepare(options, path);
    // Added after the old game has quit and before the new one starts and looks for it.
    Assets::AddDocument(path, Json::Parse(json));
    driver->Start();
}

void GameTest::Quit() {
    // The member is emptied first, so a second call does nothing, even if the first threw.
    if (const std::unique_ptr<Driver> ending = std::move(driver)) ending->Quit();
}

void GameTest::Kill() {
    ASSERT_TRUE(Platform::Preferences().Flush());
    const TemporaryFolder killed;
    // The copy is taken before quitting and put back afterwards, which discards all that the game
    // saves on its way out.
    std::filesystem::copy(saves.Path(), killed.Path(), std::filesystem::copy_options::recursive);
    Quit();
    std::filesystem::remove_all(saves.Path());
    std::filesystem::copy(killed.Path(), saves.Path(), std::filesystem::copy_options::recursive);
}

Json GameTest::Run(std::string_view commands) {
    Json last;
    std::istringstream lines{std::string(commands)};
    for (std::string line; std::getline(lines, line);) {
        // A line without an answer, such as a comment, leaves the previous one standing.
        if (std::optional<Json> answer = driver->Execute(line)) last = std::move(*answer);
        if (const Json* error = last.Find("error")) throw std::runtime_error(line + ": " + error->AsString());
    }
    return last;
}

std::string GameTest::ErrorOf(std::string_view command) {
    const Json answer = driver->Execute(command).value();
    return answer.Find("error") ? answer.At("error").AsString() : "";
}

Json::Array GameTest::Events() {
    return Run("events").At("events").AsArray();
}

int GameTest::CountEvents(std::string_view name) {
    return static_cast<int>(
        std::ranges::count_if(Events(), [name](const Json& event) { return event.At("name").AsString() == name; }));
}

void GameTest::Prepare(std::string_view options, std::string_view scene) {
    Quit();
    std::vector<std::string> arguments{"--save", saves.Path()};
    for (Words words(options); !words.AtEnd();) arguments.push_back(words.Word());
    DriveOptions parsed = DriveOptions::Parse(arguments);
    // A scene of the options stands unless the test gives its own.
    if (!scene.empty()) parsed.firstScene = scene;
    driver = std::make_unique<Driver>(std::move(parsed));
}

}  // namespace Inkvale
