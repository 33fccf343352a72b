#include <cstdlib>
#include <fstream>

#include <sqlite3.h>

#include "app/GameTest.h"
#include "engine/base/FileBytes.h"
#include "platform/PreferenceStore.h"

namespace Inkvale {
namespace {

/// A save to spoil, as the play that makes it from a new one, and the options that start it again where that play
/// left the wall clock (the driver starts every process at the same time), so that it neither goes back nor ends
/// the periods that were running.
struct Save {
    std::string_view name;
    std::string_view play;
    std::string_view restart;
    /// Options of every process of it, as the kit's first scene.
    std::string_view options = "";
    /// Plays on after the start, as a player would.
    std::string_view playOn = "advance 1";
    /// Options of the first process alone.
    std::string_view firstOptions = "";
    /// Played by a second process, where the save needs a restart to hold all its keys.
    std::string_view secondPlay = "";
    /// The keys spoilt, by their starts: those that the save is made for, where the others are another save's. Every
    /// key by default. Every key is still held to its value while one of these is spoilt.
    std::vector<std::string_view> spoilt = {};

    bool Spoils(std::string_view key) const {
        return spoilt.empty() ||
               std::ranges::any_of(spoilt, [key](std::string_view start) { return key.starts_with(start); });
    }
};

/// A round of the kit won, its coins skipped and its stars taken, up to the rate-us popup that follows.
constexpr std::string_view winARound =
    "press WinButton\nuntil screen ResultUnlock\nwait 2.5\n"
    "press CoinsOffer/Skip\nwait 3\npress StarsOffer/Continue\nuntil screen RateUs\n";

/// A hammer cell of the meadow built, and its panel closed.
constexpr std::string_view buildWithHammers = "press HammerCell/Build\nwait 3\npress Continue/Button\nwait 4\n";

/// The kit's flow as play/kit_builder.drive goes: a won round, its result, the rate-us popup, the trophy, every item of
/// the meadow built, one for a video, the shop; after a restart, free look from the menu, its tutorial, and a piece of
/// decor previewed and taken for a video. The kit and its builder keep all their keys: coins, stars, the flow's state,
/// the items and decor, the tutorials, the rate-us popup.
const std::string kitPlay = fmt::format(R"(until screen Ingame
{1}press LaterButton
until screen Builder
wait 4
press TrophyPanel/Panel/Continue
wait 3
press Continue/Button
wait 3
{0}press RewardedCell/Build
wait 8
press Continue/Button
wait 4
{0}{0}{0}press HammerCell/Build
wait 3
press Continue/Button
wait 2
press Close
until screen ThreeItemShop)",
                                        buildWithHammers, winARound);
constexpr std::string_view kitSecondPlay = R"(until screen Main
press BuilderButton
until screen Builder
wait 1
tap 60 600
wait 1
tap 270 400
wait 1
press Icon
wait 2
press Video
wait 8
press Close
until screen Main
wait 1)";
constexpr std::string_view kitScene = "--scene templates/uikit/flow/KitFlowScene";

/// The kit's wheel from level 9, where it opens first: its free spin and a video's; then the gallery, an item of it
/// for a video and one bought; music switched off; a won round, rated, that brings the star trophy and the reveal of
/// the queued harbour in the builder.
const std::string kitWheelPlay = fmt::format(R"(until screen Roulette
press Buttons/Free
wait 1
until screen Unlock
press Continue
until screen Roulette
wait 1
press Buttons/Video
wait 6
until screen Unlock
press Continue
until screen Roulette
wait 1
press CloseButton
until screen Main
press ShopButton
until screen Gallery
press Buttons/Video
wait 7
until screen Gallery
press Buttons/Unlock
until screen Unlock
press Continue
until screen Gallery
press CloseButton
until screen Main
press SettingsButton
until screen Settings
press Music/Switch
press CloseButton
until screen Main
press PlayButton
until screen Ingame
{0}press Star4
press RateButton
until screen Builder
wait 4
press TrophyPanel/Panel/Continue
wait 3
press Continue/Button
wait 5
press Continue/Button
wait 6)",
                                             winARound);

/// As play/mansion_and_board.drive goes: the mansion's first room built to its end with hammers from videos, its
/// outfit and its first income claimed, and the next income's timer running; the dice board thrown by hand, then by
/// auto roll, and with a video's bones.
const std::string mansionAndBoardPlay = fmt::format(
    R"(advance 3
wait 2
press PauseButton
until screen Result
press MenuButton
until screen BoltreachMap
press BackButton
until screen MainMenu
advance 4
press PlayButton
until state Playing
solve
until state Playing
solve
until screen ShopResult
wait 5
press NextButton
until screen Result
wait 4
press NextButton
until screen LeagueLeaderBoard
wait 2
press LeagueLeaderBoard/CloseButton
until screen Mansion
wait 2
press Table/Hammer/HammerButton
wait 1
{}press Table/Hammer/HammerButton
wait 0.5
press Table/Hammer/HammerButton
wait 0.5
press Arsenal/Hammer/HammerButton
wait 0.5
press Arsenal/Hammer/HammerButton
wait 0.5
press Arsenal/Hammer/HammerButton
wait 0.5
press Target/Hammer/HammerButton
wait 0.5
press Target/Hammer/HammerButton
wait 0.5
press Target/Hammer/HammerButton
wait 0.5
press Target/Hammer/HammerButton
until screen SpinReward
wait 1
press ApplyButton
wait 2
press ClaimIncomeButton
wait 2
press BackButton
until screen MainMenu
advance 4
press MonopolyBigWidget/Card
until screen Monopoly
wait 1.5
{}press AutoRoll/Switch
wait 0.5
press FreeRollButton
wait 42
until screen TutorialFinger
press CurrencyRollButton
wait 8
press AdsRollButton
wait 12)",
    [] {
        std::string videos;
        for (int video = 0; video < 5; ++video) videos += "press HammersVideoButton\nwait 12\n";
        return videos;
    }(),
    [] {
        std::string throws;
        for (int roll = 0; roll < 8; ++roll) throws += "press FreeRollButton\nwait 4\n";
        return throws;
    }());

const std::array savesToSpoil{
    // The spin-off's map, into whose first level advance goes after the third level, is left for the menu.
    Save{"FirstLevels",
         "advance 3\nwait 2\npress PauseButton\nuntil screen Result\npress MenuButton\nuntil screen BoltreachMap\n"
         "press BackButton\nuntil screen MainMenu\nadvance 3",
         ""},
    // Days apart, so that the timed events have started, run, ended and started again: every event that a player
    // meets in the first weeks holds its running period, its rewards and its counters.
    Save{"EventsRunning",
         "advance 3\nwait 2\npress PauseButton\nuntil screen Result\npress MenuButton\nuntil screen BoltreachMap\n"
         "press BackButton\nuntil screen MainMenu\nadvance 9\nclock 90000\nadvance 6\nclock 200000\nadvance 6\nclock "
         "700000\nadvance 6",
         // 990000 seconds, 11 days and 11 hours, after the start, and minutes of play: the next session, within the
         // hour.
         "--clock 2026-01-16T22:00:00Z"},
    // A spoilt count of the kit's runs starts it over, with its first round rather than its menu.
    Save{"Kit", kitPlay, "", kitScene, "wait 5", "--pref current_level_number=5 --pref soft_currency=650",
         kitSecondPlay},
    Save{.name = "KitWheel",
         .play = kitWheelPlay,
         .restart = "",
         .options = kitScene,
         .playOn = "wait 5",
         .firstOptions = "--pref current_level_number=9 --pref trophy_star=1 --pref builder_location_queued_harbour=1"},
    // The keys of the other events are EventsRunning's.
    Save{.name = "MansionAndBoard",
         .play = mansionAndBoardPlay,
         .restart = "",
         .spoilt = {"mansion_", "player_mansion_data", "monopoly_", "last_monopoly_reward",
                    "currency_count_MansionHammers", "currency_count_RollBones"}},
    // The season, the dice board and a later league four hours before their ends, so that both happy hours run.
    Save{.name = "HappyHours",
         .play = "advance 12\nclock 90000\nadvance 6\nclock 200000\nadvance 20\nclock 88000\nadvance 1\nclock "
                 "70000\nadvance 1",
         // 448000 seconds, 5 days and 4 hours, after the start, and minutes of play.
         .restart = "--clock 2026-01-10T14:40:00Z",
         .spoilt = {"happy_hours_"}},
    // Then past the ends of the season and the dice board, whose pauses before the next run.
    Save{.name = "EventsPaused",
         .play = "advance 12\nclock 90000\nadvance 6\nclock 200000\nadvance 20\nclock 88000\nadvance 1\nclock "
                 "70000\nadvance 1\nclock 20000\nadvance 2",
         // 468000 seconds after the start, and minutes of play.
         .restart = "--clock 2026-01-10T20:15:00Z",
         .spoilt = {"season_event_", "monopoly_"}},
};

/// What a key is spoilt with, as `--pref` takes it; none stands for its own healthy value cut short.
struct Junk {
    std::string_view name;
    const char* value;
};

constexpr std::array junk{Junk{"Garbage", "j{unk"}, Junk{"Number", "-7"}, Junk{"List", "[null]"},
                          Junk{"CutShort", nullptr}};

/// Each save's keys are spoilt in this many tests, each taking every fourth key, so that no test runs for minutes.
constexpr int Shards = 4;

std::string Shown(const PreferenceValue* value) {
    if (!value) return "nothing";
    return std::visit([](const auto& stored) { return fmt::format("{}", stored); }, *value);
}

/// Where ctest has each save made once, by HealthySaveTest, for all the tests that spoil its keys, each save in a
/// folder of its name (see tests/TestRun.cmake). Without it, each test makes the save itself.
std::optional<std::filesystem::path> HealthySaves() {
    const char* folder = std::getenv("INKVALE_HEALTHY_SAVES");
    if (!folder || !*folder) return std::nullopt;
    return std::filesystem::path(folder);
}

/// The values, as a list of [key, index of the value's type, value as text], which gives back the same values.
void WriteValues(const PreferenceStore::Values& values, const std::filesystem::path& file) {
    Json::Array entries;
    for (const auto& [key, value] : values) {
        entries.push_back(Json::Array{key, static_cast<std::int64_t>(value.index()), Shown(&value)});
    }
    std::ofstream(file) << Json(std::move(entries)).Dump();
}

PreferenceStore::Values ReadValues(const std::filesystem::path& file) {
    const std::optional<std::string> text = ReadFileBytes(file);
    if (!text) throw std::runtime_error(fmt::format("{} cannot be read", file.string()));
    const Json entries = Json::Parse(*text);
    PreferenceStore::Values values;
    for (const Json& entry : entries.AsArray()) {
        const Json::Array& fields = entry.AsArray();
        const std::string& shown = fields.at(2).AsString();
        PreferenceValue& value = values[fields.at(0).AsString()];
        switch (fields.at(1).AsInteger()) {
            case 0: value = std::int64_t{std::stoll(shown)}; break;
            case 1: value = std::strtod(shown.c_str(), nullptr); break;
            default: value = shown;
        }
    }
    return values;
}

class SaveToSpoilTest : public GameTest {
protected:
    /// How a key is spoilt: from its healthy value, the options of the start that spoil it, after anything else it
    /// does to the save folder; and after the start and the play, what more the test wants of the game.
    struct Spoiling {
        std::function<bool(const PreferenceValue& healthy)> takes;
        std::function<std::string(std::string_view key, const PreferenceValue& healthy)> spoil;
        std::function<void(std::string_view key, const PreferenceValue& healthy)> check = {};
    };

    /// Starts the game on the save with each of its keys of the shard spoilt in turn. Each start must leave every
    /// other key as a healthy start does, and the game must play on.
    void SpoilEachKey(const Save& save, int shard, const Spoiling& spoiling);

    /// Makes the save in the save folder, and gives the values that it holds.
    PreferenceStore::Values MakeHealthy(const Save& save) {
        Boot(fmt::format("{} {}", save.options, save.firstOptions));
        Run(save.play);
        if (!save.secondPlay.empty()) {
            Boot(save.options);
            Run(save.secondPlay);
        }
        // A period that starts with the next session starts here, once: the spoilt starts would each start it again,
        // with other random draws, and a spoilt key would seem to change it. So its keys join the save too.
        if (!save.restart.empty()) Boot(fmt::format("--fps 30 {}", save.restart));
        PreferenceStore::Values healthy = Platform::Preferences().All();
        Quit();
        return healthy;
    }
};

class HealthySaveTest : public SaveToSpoilTest, public testing::WithParamInterface<Save> {};

/// Makes each save to spoil once for all the tests that spoil its keys, where ctest asks for it.
TEST_P(HealthySaveTest, HoldsKeysToSpoil) {
    const PreferenceStore::Values healthy = MakeHealthy(GetParam());
    EXPECT_THAT(healthy, testing::Not(testing::IsEmpty()));
    if (const auto folder = HealthySaves()) {
        const std::filesystem::path made = *folder / GetParam().name;
        std::filesystem::remove_all(made);
        std::filesystem::create_directories(made);
        std::filesystem::copy(saves.Path(), made / "save", std::filesystem::copy_options::recursive);
        WriteValues(healthy, made / "values.json");
        EXPECT_EQ(ReadValues(made / "values.json"), healthy);
    }
}

INSTANTIATE_TEST_SUITE_P(Spoilt, HealthySaveTest, testing::ValuesIn(savesToSpoil),
                         [](const testing::TestParamInfo<Save>& info) { return std::string(info.param.name); });

class SavesTest : public SaveToSpoilTest, public testing::WithParamInterface<std::tuple<Save, Junk, int>> {};

/// A spoilt key and another whose value follows from it at the start.
struct Follows {
    std::string_view spoilt;
    std::string_view key;
};

constexpr std::array follows{
    // Without the bought pets, the pet in use is not the player's, and is put away.
    Follows{"bought_pet_skins_update", "player_data_updated"},
    // The league's bots catch up at the start by the player's skulls, which a spoilt balance changes.
    Follows{"currency_count_Skulls", "league_bots_key"},
};

/// A timed event whose timer is spoilt starts a new period, or ends the running one or its pause: a new mode, prize
/// and id. The events share one id (`default_string`), which any of them sets as it starts.
struct Restarts {
    std::vector<std::string_view> timers;
    std::vector<std::string_view> keys;
};

const std::array restarts{
    Restarts{{"boltreach_spin_off_duration_timer", "boltreach_spin_off_reload_timer"},
             {"boltreach_spin_off", "boltreach_should_", "default_string"}},
    Restarts{{"season_event_duration_timer", "season_event_reload_timer"},
             {"season_event_", "last_season_event_reward_", "currency_count_SeasonEventPoints", "default_string"}},
    // The league reckons its bots' scores again; a period whose timer or id is lost has ended, and the start pays its
    // place at once, as the period's end does: the held period goes, the end waits to be shown, and the balances grow.
    Restarts{{"league_duration_timer", "league_id_key"},
             {"league_bots_key", "league_saved_reward_data_info", "saved_league_reward_hold_data_key",
              "league_unseen_finish", "currency_count_", "skulls_count", "bought_"}},
    Restarts{{"monopoly_duration_timer", "monopoly_reload_timer"}, {"monopoly_"}},
    // The kit's wheel: a new period fills a new wheel from the pool, with a free spin.
    Restarts{{"roulette_time"}, {"roulette_", "prize_pool.saved_data"}},
};

/// The keys whose values differ between the two, with both values, leaving out the spoilt key, the copy of its
/// junk that the game keeps aside, and what follows from it.
std::vector<std::string> Differences(const PreferenceStore::Values& expected, const PreferenceStore::Values& actual,
                                     std::string_view spoilt) {
    const std::string aside = fmt::format("{}_unreadable", spoilt);
    const auto followsFromSpoilt = [&](std::string_view key) {
        return std::ranges::any_of(follows,
                                   [&](const Follows& pair) { return pair.spoilt == spoilt && pair.key == key; }) ||
               std::ranges::any_of(restarts, [&](const Restarts& event) {
                   return std::ranges::any_of(event.timers,
                                              [&](std::string_view timer) { return spoilt.starts_with(timer); }) &&
                          std::ranges::any_of(event.keys,
                                              [&](std::string_view prefix) { return key.starts_with(prefix); });
               });
    };
    std::set<std::string, std::less<>> keys;
    for (const auto& [key, value] : expected) keys.insert(key);
    for (const auto& [key, value] : actual) keys.insert(key);
    std::vector<std::string> differences;
    for (const std::string& key : keys) {
        const auto find = [&](const PreferenceStore::Values& values) -> const PreferenceValue* {
            const auto found = values.find(key);
            return found == values.end() ? nullptr : &found->second;
        };
        const std::string wanted = Shown(find(expected));
        const std::string found = Shown(find(actual));
        if (key != spoilt && key != aside && !followsFromSpoilt(key) && wanted != found) {
            // A value of the league or the spin-off runs to thousands of characters; its start tells enough.
            const auto start = [](const std::string& value) { return value.substr(0, 160); };
            differences.push_back(fmt::format("{}: {} in place of {}", key, start(found), start(wanted)));
        }
    }
    return differences;
}

/// The first half of a healthy value, and no more than what comes before a space, where the options are split.
std::string CutShort(const PreferenceValue& value) {
    const std::string whole = Shown(&value);
    return whole.substr(0, std::min(whole.size() / 2, whole.find(' ')));
}

void SaveToSpoilTest::SpoilEachKey(const Save& save, int shard, const Spoiling& spoiling) {
    const TemporaryFolder copy;
    PreferenceStore::Values healthy;
    if (const auto folder = HealthySaves()) {
        healthy = ReadValues(*folder / save.name / "values.json");
        std::filesystem::copy(*folder / save.name / "save", copy.Path(), std::filesystem::copy_options::recursive);
    } else {
        healthy = MakeHealthy(save);
        std::filesystem::copy(saves.Path(), copy.Path(), std::filesystem::copy_options::recursive);
    }
    const auto restore = [&] {
        std::filesystem::remove_all(saves.Path());
        std::filesystem::copy(copy.Path(), saves.Path(), std::filesystem::copy_options::recursive);
    };

    // Once the game has started, and has read what it keeps, a healthy save holds these values. Play that follows
    // may well go otherwise with a key spoilt, as a level count that starts over.
    const std::string options = fmt::format("--fps 30 {} {}", save.restart, save.options);
    restore();
    Boot(options);
    const PreferenceStore::Values started = Platform::Preferences().All();
    Quit();

    int index = 0;
    for (const auto& [key, value] : healthy) {
        if (!save.Spoils(key) || !spoiling.takes(value) || index++ % Shards != shard) continue;
        restore();
        try {
            Boot(fmt::format("{} {}", options, spoiling.spoil(key, value)));
            EXPECT_THAT(Differences(started, Platform::Preferences().All(), key), testing::IsEmpty())
                << "with " << key << " spoilt";
            Run(save.playOn);
            EXPECT_THAT(Run("state").At("buttons").AsArray(), testing::Not(testing::IsEmpty()))
                << "nothing to press with " << key << " spoilt";
            if (spoiling.check) spoiling.check(key, value);
            Quit();
        } catch (const std::exception& error) {
            ADD_FAILURE() << key << ": " << error.what();
            driver.reset();
        }
    }
}

TEST_P(SavesTest, WithAnyOneKeySpoiltTheGameStillPlays) {
    const auto& [save, spoilt, shard] = GetParam();
    SpoilEachKey(save, shard,
                 {.takes = [](const PreferenceValue&) { return true; },
                  .spoil =
                      [&spoilt](std::string_view key, const PreferenceValue& value) {
                          return fmt::format("--pref {}={}", key, spoilt.value ? spoilt.value : CutShort(value));
                      }});
}

std::string NameOf(const testing::TestParamInfo<SavesTest::ParamType>& info) {
    return fmt::format("{}_{}_{}", std::get<Save>(info.param).name, std::get<Junk>(info.param).name,
                       std::get<int>(info.param));
}

INSTANTIATE_TEST_SUITE_P(Junk, SavesTest,
                         testing::Combine(testing::ValuesIn(savesToSpoil), testing::ValuesIn(junk),
                                          testing::Range(0, Shards)),
                         NameOf);

/// What a number's or a date's key is spoilt with in the save file itself, as SQL of a type: the store reads NULL
/// back as NaN, the REAL as an infinity once it is a float, and the BLOB as text.
struct SqlJunk {
    std::string_view name;
    std::string_view sql;
};

constexpr std::array sqlJunk{SqlJunk{"Null", "NULL"}, SqlJunk{"Real", "-1e308"}, SqlJunk{"Integer", "2147483648"},
                             SqlJunk{"Blob", "x'31ff'"}};

/// Writes the value under the key in the file of the save, as the store keeps it.
void StoreSql(const std::filesystem::path& file, std::string_view key, std::string_view sql) {
    sqlite3* database = nullptr;
    sqlite3_stmt* statement = nullptr;
    const std::string text = fmt::format("INSERT OR REPLACE INTO prefs(key, value) VALUES(?, {})", sql);
    const bool isStored =
        sqlite3_open_v2(file.c_str(), &database, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(database, text.c_str(), -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_DONE;
    const std::string error = sqlite3_errmsg(database);
    sqlite3_finalize(statement);
    sqlite3_close(database);
    if (!isStored) throw std::runtime_error(fmt::format("{} cannot be stored in {}: {}", sql, file.string(), error));
}

/// A balance, a count, a flag, or a date, which is stored as the text of a number.
bool IsNumberOrDate(const PreferenceValue& value) {
    const auto* text = std::get_if<std::string>(&value);
    return text == nullptr || (!text->empty() && text->find_first_not_of("-0123456789") == std::string::npos);
}

class SqlSavesTest : public SaveToSpoilTest, public testing::WithParamInterface<std::tuple<Save, SqlJunk, int>> {};

// A number read back as NaN or an infinity, or beyond its type, is set aside as unreadable, as text that is no number
// is: a balance so kept would show "NaN" or "-Infinity" coins and swallow every later grant.
TEST_P(SqlSavesTest, WithAnyNumberOrDateStoredAsAnotherSqlTypeTheGameStillPlaysAndCountsOnlyNumbers) {
    const auto& [save, spoilt, shard] = GetParam();
    SpoilEachKey(save, shard,
                 {.takes = IsNumberOrDate,
                  .spoil =
                      [&](std::string_view key, const PreferenceValue&) {
                          StoreSql(saves.Path() / "prefs.db", key, spoilt.sql);
                          return std::string();
                      },
                  .check =
                      [&](std::string_view key, const PreferenceValue&) {
                          // The kit's first scene shows no balances of the game.
                          const Json state = Run("state");
                          if (const Json* currencies = state.Find("currencies")) {
                              for (const auto& [currency, balance] : currencies->AsObject()) {
                                  EXPECT_TRUE(balance.IsNumber() && std::isfinite(balance.AsDouble()))
                                      << currency << " is " << balance.Dump() << " with " << key << " spoilt";
                              }
                          }
                          // A count beyond 32 bits is set aside, not wrapped into a count far below zero that the
                          // game goes on from and stores again.
                          const PreferenceValue* stored = Platform::Preferences().Find(key);
                          if (const auto* count = stored ? std::get_if<std::int64_t>(stored) : nullptr) {
                              EXPECT_GT(*count, std::int64_t{std::numeric_limits<int>::min()} + 1000000)
                                  << key << " holds a wrapped count";
                          }
                          // A balance is read at the start, and what it holds afterwards is a number again.
                          const bool isBalance = key == "skulls_count" || key.starts_with("currency_count_");
                          if (isBalance && stored != nullptr) {
                              const auto* number = std::get_if<double>(stored);
                              EXPECT_TRUE(number == nullptr || (std::isfinite(*number) &&
                                                                std::abs(*number) <= std::numeric_limits<float>::max()))
                                  << key << " holds " << Shown(stored);
                          }
                      }});
}

INSTANTIATE_TEST_SUITE_P(Junk, SqlSavesTest,
                         testing::Combine(testing::ValuesIn(savesToSpoil), testing::ValuesIn(sqlJunk),
                                          testing::Range(0, Shards)),
                         [](const testing::TestParamInfo<SqlSavesTest::ParamType>& info) {
                             return fmt::format("{}_{}_{}", std::get<Save>(info.param).name,
                                                std::get<SqlJunk>(info.param).name, std::get<int>(info.param));
                         });

}  // namespace
}  // namespace Inkvale
