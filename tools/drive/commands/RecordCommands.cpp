/*
 * Lets a script read what the game records about itself. "events" and "stats" each take a record,
 * while "pref" looks up a single stored preference. Two subscriptions, made at registration, feed
 * the driver's statistics from level and screen events, so "stats" has something to answer without
 * a script asking for it beforehand.
 */
#include "core/content/ScreenKeys.h"
#include "drive/Driver.h"
#include "drive/commands/Commands.h"
#include "engine/base/Journal.h"
#include "levels/Level.h"
#include "levels/LevelsManager.h"
#include "levels/data/LevelHeader.h"
#include "levels/repository/IHeaderLoader.h"
#include "presentation/screens/AnimatorScreen.h"

namespace Inkvale {
namespace {

// Rounds the time to milliseconds, so 1.23456 becomes 1235 / 1000 = 1.235, and lowers the first
// letter of the kind only.
Json Describe(JournalEntry entry) {
    std::string kind = EnumName(entry.kind);
    kind[0] = static_cast<char>(std::tolower(kind[0]));
    return Json::MakeObject({{"time", std::round(entry.time * 1000) / 1000},
                             {"kind", std::move(kind)},
                             {"name", std::move(entry.name)},
                             {"data", std::move(entry.data)}});
}

}  // namespace

void AddRecordCommands(Driver& driver) {
    driver.Add("events", [](Words&) {
        Json events = Json::MakeArray();
        for (JournalEntry& entry : Journal::Take()) events.Push(Describe(std::move(entry)));
        return Json::MakeObject({{"events", std::move(events)}});
    });
    driver.Add("pref", [](Words& words) {
        const PreferenceValue* stored = Platform::Preferences().Find(words.Name());
        const auto toJson = [](const auto& value) { return Json(value); };
        // A preference that was not found answers a null value instead of failing the command.
        return Json::MakeObject({{"value", stored ? std::visit(toJson, *stored) : Json()}});
    });
    Level::OnLevelStateChanged.Add(&driver, [&driver](LevelState state) {
        // Other state changes are ignored, so a level is noted when it reaches Initialized and not
        // again as it is played.
        if (state != LevelState::Initialized) return;
        const LevelHeader* header = LevelsManager::Instance()->GetLevel()->HeaderLoader()->LoadedHeader();
        driver.stats.NoteLevelLoad(header ? std::string_view(header->title) : "");
    });
    AnimatorScreen::OnScreenShow.Add(
        &driver, [&driver](ScreenType type) { driver.stats.NoteScreenOpening(ScreenKeys::Name(type)); });
    driver.Add("stats", [&driver](Words&) { return driver.stats.Take(); });
}

}  // namespace Inkvale
