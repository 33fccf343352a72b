#include <set>

#include "app/GameTest.h"
#include "engine/base/FileBytes.h"
#include "platform/desktop/SqlitePreferenceStore.h"

namespace Inkvale {
namespace {

using testing::IsEmpty;

/// A save of 40 levels over five days, as `advance 12`, `clock 90000`, `advance 6`, `clock 200000`, `advance 20`,
/// `clock 88000`, `advance 1`, `clock 70000`, `advance 1` left it: the season, the league, the dice board and the wheel
/// hours before their ends, both happy hours on, the mansion opened. It holds every row of its `prefs.db`, as
/// [key, index of the value's type, value as text], the clock at which it was left, and the claims paid on the way.
/// The game reads it as it did when the save was written, whatever is moved about in the code.
const std::filesystem::path Fixture = std::filesystem::path(INKVALE_TEST_SAVES) / "LateEvents.json";

struct LateSave {
    std::string clock;
    PreferenceStore::Values values;
    std::set<std::string, std::less<>> claims;
};

LateSave ReadFixture() {
    const std::optional<std::string> text = ReadFileBytes(Fixture);
    if (!text) throw std::runtime_error(fmt::format("{} cannot be read", Fixture.string()));
    const Json fixture = Json::Parse(*text);
    LateSave save{.clock = fixture.At("clock").AsString()};
    for (const Json& row : fixture.At("values").AsArray()) {
        const Json::Array& fields = row.AsArray();
        const std::string& shown = fields.at(2).AsString();
        PreferenceValue& value = save.values[fields.at(0).AsString()];
        switch (fields.at(1).AsInteger()) {
            case 0: value = std::int64_t{std::stoll(shown)}; break;
            case 1: value = std::strtod(shown.c_str(), nullptr); break;
            default: value = shown;
        }
    }
    for (const Json& claim : fixture.At("claims").AsArray()) save.claims.insert(claim.AsString());
    return save;
}

class LateSaveTest : public GameTest {
protected:
    /// Writes the fixture's rows into the save folder's `prefs.db` and starts the game on it where it was left.
    void BootOnFixture() {
        {
            SqlitePreferenceStore store(saves.Path());
            for (const auto& [key, value] : save.values) store.Set(key, value);
            ASSERT_TRUE(store.Flush());
        }
        Boot(fmt::format("--fps 30 --clock {}", save.clock));
        Run("until screen MainMenu");
    }

    const LateSave save = ReadFixture();
};

TEST_F(LateSaveTest, LoadsWithItsBalancesEventsAndLevels) {
    ASSERT_FALSE(save.values.empty());
    BootOnFixture();
    const Json state = Run("state");

    EXPECT_EQ(state.At("currencies"), Json::Parse(R"({"Simple": 9639, "Premium": 481, "MansionHammers": 1,
        "RollBones": 10, "Skulls": 0, "SeasonEventPoints": 12})"));
    EXPECT_EQ(state.At("finishedLevels"), Json(40));

    // Each running event keeps its period: it ends when it did, give or take the seconds of the start.
    struct Running {
        std::string_view event;
        double secondsLeft;
    };
    const std::array running{Running{"seasonEvent", 14691}, Running{"league", 16364}, Running{"monopoly", 14458},
                             Running{"mansion", 0}, Running{"spinRoulette", 43170}};
    const Json::Members& events = state.At("events").AsObject();
    EXPECT_EQ(events.size(), running.size());
    for (const Running& expected : running) {
        const Json* event = state.At("events").Find(expected.event);
        ASSERT_NE(event, nullptr) << expected.event << " is not running";
        EXPECT_NEAR(event->At("secondsLeft").AsDouble(), expected.secondsLeft, 30) << expected.event;
        // What it stored is what it reads: no key of its progress is lost or written anew by the start, but for the
        // league's bots, which catch up at every start by the time gone.
        for (const Json::Member& key : event->At("progress").AsObject()) {
            if (key.name.starts_with("league_bots_")) continue;
            const auto stored = save.values.find(key.name);
            ASSERT_NE(stored, save.values.end()) << expected.event << " shows " << key.name << ", which the save lacks";
            const Json shown = std::visit([](const auto& value) { return Json(value); }, stored->second);
            EXPECT_EQ(key.value, shown) << expected.event << "'s " << key.name;
        }
    }
}

TEST_F(LateSaveTest, PaysOnFromItsCountsAndNeverAClaimAgain) {
    BootOnFixture();
    Events();
    Run("advance 3");

    // The levels go on from the 41st, with the season's points and the doubled skulls of the league's happy hours,
    // and the league's next chest on the way, granted as the skulls of the level that reach it are.
    struct Grant {
        std::string_view currency;
        double amount;
        double balance;
        std::string_view claim;
    };
    const std::array expected{
        Grant{"Simple", 85, 9724, "level_end:Draw:41"},
        Grant{"Skulls", 6, 6, "level_end:Draw:41"},
        Grant{"SeasonEventPoints", 6, 18, "level_end:Draw:41"},
        Grant{"Simple", 90, 9814, "level_end:Draw:42"},
        Grant{"Skulls", 8, 14, "level_end:Draw:42"},
        Grant{"SeasonEventPoints", 6, 24, "level_end:Draw:42"},
        Grant{"Simple", 85, 9899, "level_end:Draw:43"},
        Grant{"Skulls", 6, 20, "level_end:Draw:43"},
        Grant{"Simple", 150, 10049, "league:3:intermediate:0:0:0:0"},
        Grant{"SeasonEventPoints", 6, 30, "level_end:Draw:43"},
    };
    std::vector<std::string> paid;
    std::vector<std::string> again;
    for (const Json& event : Events()) {
        const std::string& kind = event.At("kind").AsString();
        if (kind != "grant" && kind != "spend") continue;
        const Json& data = event.At("data");
        const std::string& claim = data.At("claim").AsString();
        paid.push_back(fmt::format("{} {} {} {} {}", kind, event.At("name").AsString(), data.At("amount").AsDouble(),
                                   data.At("balance").AsDouble(), claim));
        if (save.claims.contains(claim)) again.push_back(claim);
    }
    std::vector<std::string> wanted;
    for (const Grant& grant : expected) {
        wanted.push_back(fmt::format("grant {} {} {} {}", grant.currency, grant.amount, grant.balance, grant.claim));
    }
    EXPECT_EQ(paid, wanted);
    EXPECT_THAT(again, IsEmpty()) << "claims that the save had already paid";
}

}  // namespace
}  // namespace Inkvale
