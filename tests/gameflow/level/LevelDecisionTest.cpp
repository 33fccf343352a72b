#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/GameTest.h"
#include "core/enums/GameMode.h"
#include "core/level/LevelState.h"
#include "core/player/PlayerData.h"
#include "core/services/GameServices.h"
#include "core/statistics/IPlayerStatisticService.h"
#include "foundation/preferences/CustomPreferenceStore.h"
#include "levels/Level.h"
#include "levels/LevelsManager.h"
#include "platform/Platform.h"
#include "platform/PreferenceStore.h"
#include "platform/desktop/SqlitePreferenceStore.h"
#include "platform/desktop/TemporaryFolder.h"
#include "presentation/screens/UiScreenManager.h"
#include "support/RecordingStore.h"

namespace Inkvale {
namespace {

/// Where the player stands in the records that a level's decision advances, as a start reads them.
struct Standing {
    int finished = 0;
    int index = 0;
    int coins = 0;
    int gems = 0;
    float outfitBar = 0;
    int afterLevelCounter = 0;
    std::string pets;
    float petCharge = 0;

    bool operator==(const Standing&) const = default;
};

void PrintTo(const Standing& standing, std::ostream* stream) {
    *stream << "{finished " << standing.finished << ", index " << standing.index << ", coins " << standing.coins
            << ", gems " << standing.gems << ", outfit bar " << standing.outfitBar << ", counter "
            << standing.afterLevelCounter << ", pets " << standing.pets << ", pet charge " << standing.petCharge << "}";
}

/// What a kill at one moment of a flow would leave of the save folder: only what the store had written.
struct Moment {
    std::string name;
    std::unique_ptr<TemporaryFolder> save;
};

std::string Contents(const std::filesystem::path& folder) {
    std::string all;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream file(entry.path(), std::ios::binary);
        all += entry.path().filename().string();
        all.append(std::istreambuf_iterator<char>(file), {});
    }
    return all;
}

/// A flow from a level's decision on to the menu, killed at every tenth of a second of it: each restart must stand
/// where the flow stood at one of its decisions, exactly, and never go back to an earlier one.
class LevelDecisionTest : public GameTest {
protected:
    /// The issue's save W: three levels won, the spin-off's first map level left, back in the menu.
    void ReachThreeLevels(std::string_view options = {}) {
        this->options = std::string(options);
        BootNewPlayer(this->options);
        Run(std::string("until state Playing\nadvance 3\n") + std::string(LeaveSpinOffMap) + "\nwait 1");
        Clocked();
    }

    /// Later starts go on at the clock where the last run stood, as a restart soon after it would.
    void Clocked() { clock = Run("state").At("clock").Dump(); }
    void Restart() {
        Boot(options + " --clock " + clock);
        Run("until screen MainMenu\nwait 1");
    }

    static Standing Now(GameMode mode = GameMode::Draw) {
        Standing now;
        now.finished = CustomPreferenceStore::GetInt("unique_levels_count" + std::string(EnumName(mode)));
        now.index = GameServices::Instance()->PlayerStatisticService()->PlayerData()->GetModeCurrentIndex(mode);
        now.coins = static_cast<int>(CustomPreferenceStore::GetFloat("skulls_count"));
        now.gems = static_cast<int>(CustomPreferenceStore::GetFloat("currency_count_Premium"));
        now.outfitBar = CustomPreferenceStore::GetFloat("current_skin_progress");
        now.afterLevelCounter = CustomPreferenceStore::GetInt("result_reward_levels_counter");
        now.pets = CustomPreferenceStore::GetString("bought_pet_skins_update");
        const PlayerData& player = *GameServices::Instance()->PlayerStatisticService()->PlayerData();
        now.petCharge = player.GetPetCharge(player.CurrentPetSkin());
        return now;
    }

    static bool IsLevel(LevelState state) { return LevelsManager::Instance()->GetLevel()->CurrentState() == state; }
    static bool IsShown(ScreenType screen) { return Ui::UiScreenManager::Instance()->IsScreenActive(screen); }

    /// Keeps what a kill now would leave, where the save has changed since the last moment kept.
    void Keep(const std::string& name) {
        const std::string now = Contents(saves.Path());
        if (now == lastContents) return;
        lastContents = now;
        auto copy = std::make_unique<TemporaryFolder>();
        std::filesystem::copy(saves.Path(), copy->Path(), std::filesystem::copy_options::recursive);
        moments.push_back({name, std::move(copy)});
    }

    /// Lets the flow run a tenth of a second at a time, keeping each moment, until `done` holds.
    void StepUntil(const std::string& name, const std::function<bool()>& done, int tenths = 600) {
        for (int tenth = 0; !done(); ++tenth) {
            ASSERT_LT(tenth, tenths) << "the flow never reached " << name;
            Run("wait 0.1");
            Keep(name + " +" + std::to_string(tenth + 1) + "/10 s");
        }
    }

    void Command(const std::string& command) {
        Run(command);
        Keep(command);
    }

    /// Starts the game again on what a kill would have left on the disk.
    void RestartOn(const PreferenceStore::Values& values) {
        Quit();
        std::filesystem::remove_all(saves.Path());
        {
            SqlitePreferenceStore disk(saves.Path());
            for (const auto& [key, value] : values) disk.Set(key, value);
            ASSERT_TRUE(disk.Flush());
        }
        Restart();
    }

    /// Starts the game on each moment kept, and gives where each restart stands.
    std::vector<Standing> Restarts(GameMode mode = GameMode::Draw) {
        std::vector<Standing> standings;
        for (const Moment& moment : moments) {
            Quit();
            std::filesystem::remove_all(saves.Path());
            std::filesystem::copy(moment.save->Path(), saves.Path(), std::filesystem::copy_options::recursive);
            Restart();
            standings.push_back(Now(mode));
        }
        return standings;
    }

    /// Each restart stands at one of the flow's standings, in their order.
    void ExpectEachAtOneInTurn(const std::vector<Standing>& restarts, const std::vector<Standing>& flow) {
        std::size_t reached = 0;
        for (std::size_t at = 0; at < restarts.size(); ++at) {
            const auto found =
                std::ranges::find(flow.begin() + static_cast<std::ptrdiff_t>(reached), flow.end(), restarts[at]);
            ASSERT_TRUE(found != flow.end()) << "killed at " << moments[at].name << ", the restart stands at "
                                             << testing::PrintToString(restarts[at])
                                             << ", which is neither the flow's standing then nor a later one";
            reached = static_cast<std::size_t>(found - flow.begin());
        }
    }

    /// The first moment kept at or after the one named.
    std::size_t FirstAt(const std::string& prefix) const {
        for (std::size_t at = 0; at < moments.size(); ++at) {
            if (moments[at].name.starts_with(prefix)) return at;
        }
        return moments.size();
    }

    std::string options;
    std::string clock;
    std::string lastContents;
    std::vector<Moment> moments;
};

TEST_F(LevelDecisionTest, ACampaignLevelKilledAnywhereFromItsFirstWinToTheMenuHoldsOneOfItsDecisionsWhole) {
    ReachThreeLevels();
    Restart();
    const Standing start = Now();
    Command("press PlayButton");
    Run("until state Playing");
    lastContents = Contents(saves.Path());
    Run("solve");
    Keep("the first sublevel won");
    // Its step and the pet's charge that its kills earned.
    Standing firstWin = start;
    firstWin.index = start.index + 1;
    firstWin.petCharge = Now().petCharge;
    StepUntil("the first sublevel's transition", [] { return IsLevel(LevelState::Playing); });
    Run("solve");
    Keep("the second sublevel won");
    ASSERT_FALSE(IsShown(ScreenType::Result));
    StepUntil("the level's end", [] { return IsShown(ScreenType::Result); });
    Run("wait 2");
    Keep("the result");
    Command("press NextButton");
    StepUntil("the way to the menu", [] { return IsShown(ScreenType::MainMenu); });
    Run("wait 1");
    Keep("the menu");
    ASSERT_TRUE(Platform::Preferences().Flush());
    const Standing end = Now();
    ASSERT_EQ(end.index, start.index + 2);
    ASSERT_EQ(end.finished, start.finished + 1);
    ASSERT_GT(end.coins, start.coins);
    ASSERT_GT(firstWin.petCharge, start.petCharge);
    ASSERT_GT(end.petCharge, firstWin.petCharge);

    const std::vector<Standing> restarts = Restarts();
    ExpectEachAtOneInTurn(restarts, {start, firstWin, end});
    // Each decision is whole from its own frame on, as the sublevel's last enemy falls: the first sublevel's step,
    // and the level's end, long before LEVEL CLEAR and its result screen.
    EXPECT_EQ(restarts.at(FirstAt("the first sublevel won")), firstWin);
    ASSERT_LT(FirstAt("the second sublevel won"), moments.size()) << "the last sublevel's win stores nothing";
    EXPECT_EQ(restarts.at(FirstAt("the second sublevel won")), end);
    EXPECT_EQ(restarts.back(), end);
}

TEST_F(LevelDecisionTest, TheLastSublevelsWinIsOneCommitOfAllThatItAdvancesMadeAsItsLastEnemyFalls) {
    ReachThreeLevels();
    Restart();
    Run("press PlayButton\nuntil state Playing\nsolve\nuntil state Playing");
    // From the second sublevel on, on a store that keeps what each of its commits left on the disk.
    RecordingInPlace store;
    const PreferenceStore::Values before = store->All();
    const Standing start = Now();
    Run("solve");
    const std::size_t byTheWin = store->commits.size();
    const bool isResultShownAtTheWin = IsShown(ScreenType::Result);
    Run("until screen Result\nwait 2\npress NextButton\nuntil screen MainMenu\nwait 1");
    store->Flush();
    const PreferenceStore::Values end = store->All();
    const Standing won = Now();
    store.Stop();
    ASSERT_FALSE(isResultShownAtTheWin);

    const auto valueOf = [](const PreferenceStore::Values& values, const std::string& key) {
        const auto found = values.find(key);
        return found == values.end() ? std::nullopt : std::optional<PreferenceValue>(found->second);
    };
    // The balances with the league's skulls, the mode's index with the pet's charge, the counts, the outfit bar and
    // the after-level counters.
    std::vector<std::string> advanced;
    for (const char* key :
         {"skulls_count", "currency_count_Premium", "currency_count_Skulls", "currency_count_SeasonEventPoints",
          "player_data_updated", "unique_levels_count", "unique_levels_countDraw", "level_modes_progress",
          "current_skin_progress", "result_reward_levels_counter", "roulette_levels_counterDraw",
          "forcemeter_levels_counterDraw", "shop_result_levels_counterDraw", "premium_shop_result_levels_counterDraw",
          "player_live_ops_league_data"}) {
        if (valueOf(before, key) != valueOf(end, key)) advanced.emplace_back(key);
    }
    for (const char* key : {"skulls_count", "player_data_updated", "unique_levels_countDraw", "current_skin_progress",
                            "result_reward_levels_counter"})
        ASSERT_NE(std::ranges::find(advanced, std::string(key)), advanced.end())
            << key << " is not advanced by the level";

    const auto decision = std::ranges::find_if(store->commits, [&](const PreferenceStore::Values& commit) {
        return std::ranges::any_of(
            advanced, [&](const std::string& key) { return valueOf(commit, key) != valueOf(before, key); });
    });
    ASSERT_NE(decision, store->commits.end());
    EXPECT_LT(decision - store->commits.begin(), static_cast<std::ptrdiff_t>(byTheWin))
        << "the level's end is committed after its last enemy has fallen";
    EXPECT_TRUE(decision->contains("held_level_finish")) << "what the player has not been shown goes with it";
    // Before it a kill leaves none of the level's end, and from it on all of it: the screens after it only show.
    for (auto commit = decision; commit != store->commits.end(); ++commit) {
        for (const std::string& key : advanced)
            EXPECT_EQ(valueOf(*commit, key), valueOf(end, key))
                << key << " in commit " << commit - store->commits.begin() << " of " << store->commits.size()
                << ", the level's decision being commit " << decision - store->commits.begin();
    }

    // A start on the decision's commit holds the whole level, and lets its record go; one on the commit before it
    // holds none of it.
    RestartOn(*decision);
    EXPECT_EQ(Now(), won);
    EXPECT_FALSE(Platform::Preferences().HasKey("held_level_finish"));
    RestartOn(decision == store->commits.begin() ? before : *std::prev(decision));
    EXPECT_EQ(Now(), start);
}

TEST_F(LevelDecisionTest, TheResultVideosExtraIsADecisionOfItsOwnAtItsPaidClose) {
    ReachThreeLevels("--ads finish");
    Restart();
    Run("press PlayButton\nuntil state Playing\nsolve\nuntil state Playing\nsolve\nuntil screen Result\nwait 2");
    ASSERT_TRUE(Platform::Preferences().Flush());
    lastContents = Contents(saves.Path());
    const Standing won = Now();
    Command("press MultiplyButton");
    StepUntil("the video and the way to the menu", [] { return IsShown(ScreenType::MainMenu); });
    Run("wait 1");
    Keep("the menu");
    ASSERT_TRUE(Platform::Preferences().Flush());
    const Standing end = Now();
    // The video triples the coins that the level collected.
    ASSERT_GT(end.coins, won.coins);
    EXPECT_EQ(end.index, won.index);
    EXPECT_EQ(end.finished, won.finished);

    ExpectEachAtOneInTurn(Restarts(), {won, end});
}

TEST_F(LevelDecisionTest, ASpinOffMapLevelIsTheMapsStepFromItsWinOnAndIsNotPlayedAgain) {
    constexpr GameMode Map = GameMode::BoltreachLegacyShotgun;
    ReachThreeLevels();
    Restart();
    Run("press Open\nuntil screen BoltreachMap\nwait 1.5\npress PlayButton\nuntil state Playing\nwait 1");
    ASSERT_TRUE(Platform::Preferences().Flush());
    lastContents = Contents(saves.Path());
    const Standing start = Now(Map);
    Run("solve");
    Keep("the level won");
    StepUntil("the level's end", [] { return IsShown(ScreenType::Result); });
    Run("wait 2");
    Keep("the result");
    Command("press NextButton");
    StepUntil("the way back to the map", [] { return IsShown(ScreenType::BoltreachMap); });
    Run("wait 1");
    Keep("the map");
    ASSERT_TRUE(Platform::Preferences().Flush());
    const Standing end = Now(Map);
    ASSERT_EQ(end.index, start.index + 1);
    ASSERT_EQ(end.finished, start.finished + 1);
    ASSERT_GT(end.coins, start.coins);

    const std::vector<Standing> restarts = Restarts(Map);
    ExpectEachAtOneInTurn(restarts, {start, end});
    EXPECT_EQ(restarts.at(FirstAt("the level won")), end);
    EXPECT_EQ(restarts.back(), end);
}

TEST_F(LevelDecisionTest, ABonusLevelHoldsEachCrateWithTheLevelsStepAndItsEndWhole) {
    ReachThreeLevels();
    Restart();
    Run("advance 1\nuntil screen MainMenu\nwait 1");
    Clocked();
    Run("press PlayButton\nuntil state Playing\nwait 1");
    ASSERT_TRUE(Platform::Preferences().Flush());
    lastContents = Contents(saves.Path());
    // Every standing that the level passes through, crate by crate: a restart may stand at none between them.
    std::vector<Standing> flow{Now()};
    const auto note = [&flow] {
        if (Now() != flow.back()) flow.push_back(Now());
    };
    Run("solve");
    note();
    Keep("the crates and the level's end");
    StepUntil("the result", [&note] {
        note();
        return IsShown(ScreenType::Result);
    });
    Run("wait 2");
    Command("press NextButton");
    StepUntil("the way to the menu", [&note] {
        note();
        return IsShown(ScreenType::MainMenu);
    });
    ASSERT_TRUE(Platform::Preferences().Flush());
    note();
    const Standing end = flow.back();
    ASSERT_EQ(end.index, flow.front().index + 1);
    ASSERT_EQ(end.finished, flow.front().finished + 1);

    const std::vector<Standing> restarts = Restarts();
    ExpectEachAtOneInTurn(restarts, flow);
    // The solve returns once the crates are paid and the level has reported its end.
    EXPECT_EQ(restarts.at(FirstAt("the crates and the level's end")), end);
    EXPECT_EQ(restarts.back(), end);
}

TEST_F(LevelDecisionTest, EveryCommitOfABonusLevelCountsTheLevelPlayedWholeOrNotAtAll) {
    ReachThreeLevels();
    Restart();
    Run("advance 1\nuntil screen MainMenu\nwait 1");
    Clocked();
    Run("press PlayButton\nuntil state Playing\nwait 1");
    // On a store that keeps what each of its commits left on the disk.
    RecordingInPlace store;
    const Standing start = Now();
    Run("solve\nuntil screen Result\nwait 2\npress NextButton\nuntil screen MainMenu\nwait 1");
    store->Flush();
    const Standing end = Now();
    store.Stop();
    ASSERT_EQ(end.finished, start.finished + 1);
    ASSERT_GT(end.outfitBar, start.outfitBar);
    ASSERT_GT(end.afterLevelCounter, start.afterLevelCounter);

    // The first crate takes the level's step, so that a game killed after it does not play the level again: the step
    // counts the level played, its outfit bar's step and its after-level counters too. What the later crates and the
    // level's end pay are decisions of their own.
    bool isCountedBeforeItsEnd = false;
    for (std::size_t at = 0; at < store->commits.size(); ++at) {
        SCOPED_TRACE("commit " + std::to_string(at) + " of " + std::to_string(store->commits.size()));
        RestartOn(store->commits[at]);
        const Standing held = Now();
        const bool isCounted = held.finished != start.finished;
        EXPECT_EQ(held.index, isCounted ? end.index : start.index);
        EXPECT_EQ(held.finished, isCounted ? end.finished : start.finished);
        EXPECT_FLOAT_EQ(held.outfitBar, isCounted ? end.outfitBar : start.outfitBar);
        EXPECT_EQ(held.afterLevelCounter, isCounted ? end.afterLevelCounter : start.afterLevelCounter);
        if (isCounted && held.coins < end.coins) isCountedBeforeItsEnd = true;
    }
    EXPECT_TRUE(isCountedBeforeItsEnd) << "no commit holds a crate before the level's end";
}

TEST_F(LevelDecisionTest, TheResultShowsTheLevelAsItFoundThePlayerWhileTheSaveHoldsItsEnd) {
    ReachThreeLevels();
    Restart();
    Run("press PlayButton\nuntil state Playing\nsolve\nuntil state Playing\nsolve\nuntil screen Result\nwait 3");
    const Json shown = Run("state");
    // Its number, the outfit bar filling from 30 % to 40 %, what it pays and what the video would make of it.
    for (const std::string_view text : {"LEVEL CLEAR", "4", "40%", "+100", "+300"})
        EXPECT_THAT(shown.At("texts").Dump(), testing::HasSubstr('"' + std::string(text) + '"')) << text;
    EXPECT_THAT(shown.At("buttons").Dump(), testing::HasSubstr("\"MultiplyButton\""));
    // The count that the screens and the ads read is the level's until it has finished; the save holds its end.
    EXPECT_EQ(shown.At("finishedLevels").AsInteger(), 3);
    EXPECT_EQ(Now().finished, 4);
    EXPECT_EQ(Now().coins, 450);
    EXPECT_FLOAT_EQ(Now().outfitBar, 0.4f);
    EXPECT_EQ(Run("pref held_level_finish").At("value").IsNull(), false);

    Run("press NextButton\nuntil screen MainMenu\nwait 1");
    EXPECT_EQ(Run("state").At("finishedLevels").AsInteger(), 4);
    EXPECT_TRUE(Run("pref held_level_finish").At("value").IsNull());
}

TEST_F(LevelDecisionTest, AStartLetsWhatWasPaidGoAndPaysOnceWhatAnEarlierVersionKeptUnpaid) {
    ReachThreeLevels();
    const Standing start = Now();
    struct Case {
        const char* name;
        const char* kept;
        int coins;
        int index;
        int finished;
    };
    for (const Case c : {
             Case{"paid", R"({"mode":"Draw","isPaid":true,"isStepTaken":true,"pays":[{"Item1":1,"Item2":100.0}]})", 0,
                  0, 0},
             Case{"kept unpaid", R"({"mode":"Draw","pays":[{"Item1":1,"Item2":100.0}],"nextIndex":7,"isCounted":true})",
                  100, 1, 1},
             Case{"unreadable", "{", 0, 0, 0},
         }) {
        SCOPED_TRACE(c.name);
        Restart();
        CustomPreferenceStore::SetString("held_level_finish", c.kept);
        Kill();
        Restart();
        const Standing after = Now();
        EXPECT_EQ(after.coins, start.coins + c.coins);
        EXPECT_EQ(after.index, start.index + c.index);
        EXPECT_EQ(after.finished, start.finished + c.finished);
        EXPECT_TRUE(Run("pref held_level_finish").At("value").IsNull());
        // Never twice.
        Restart();
        EXPECT_EQ(Now(), after);
        // The next case starts where this one began.
        CustomPreferenceStore::SetFloat("skulls_count", static_cast<float>(start.coins));
        GameServices::Instance()->PlayerStatisticService()->PlayerData()->SetModeInfo(GameMode::Draw, start.index);
        CustomPreferenceStore::SetInt("unique_levels_countDraw", start.finished);
        Kill();
    }
}

}  // namespace
}  // namespace Inkvale
