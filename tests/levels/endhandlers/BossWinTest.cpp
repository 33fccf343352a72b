#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/GameTest.h"
#include "core/abtest/AbTestData.h"
#include "core/abtest/IAbTestService.h"
#include "core/level/ILevelEnvironment.h"
#include "core/level/LevelContext.h"
#include "core/services/GameServices.h"
#include "foundation/preferences/CustomPreferenceStore.h"
#include "platform/Platform.h"
#include "platform/PreferenceStore.h"
#include "platform/desktop/SqlitePreferenceStore.h"
#include "support/RecordingStore.h"

namespace Inkvale {
namespace {

/// A boss, the ways from a new save into its level and from its win to the menu after it, and what the win earns.
struct Boss {
    std::string name;
    std::string options;
    /// From a new save to the menu before the boss.
    std::string before;
    /// From that menu into the boss's level, playing.
    std::string into;
    /// From the boss's win to the menu after it.
    std::string after;
    /// The screen that leaving the level from its pause goes to.
    std::string leftTo;
    /// The stored keys that its win earns or advances; each of them changes.
    std::vector<std::string> earned;
};

class BossWinTest : public GameTest {
protected:
    /// The campaign's other pack of levels has a boss at its fifteenth level.
    static constexpr auto CampaignOptions =
        "--ab isBossLevelsEnabled=true --ab isUsedAlternativeLevels=false --ab isBoltreachSpinOffAvailable=false "
        "--ab isMonopolyAvailable=false --pref ua_ab_test_mechanic_LeagueProposeController=0";

    static std::vector<Boss> Bosses() {
        return {
            {.name = "the campaign's boss",
             .options = CampaignOptions,
             .before = "advance 14\nuntil screen MainMenu\nwait 1",
             .into = "press PlayButton\nuntil state Playing\nwait 1",
             .after = "until screen Result\nwait 2\npress NextButton\nuntil screen MainMenu\nwait 1",
             .leftTo = "MainMenu",
             // The gems, the level's count and the mode's next index with the pet's charge, the outfit bar and the
             // after-level counters.
             .earned = {"currency_count_Premium", "unique_levels_count", "unique_levels_countDraw",
                        "player_data_updated", "current_skin_progress", "result_reward_levels_counter",
                        "roulette_levels_counterDraw", "forcemeter_levels_counterDraw",
                        "shop_result_levels_counterDraw", "premium_shop_result_levels_counterDraw"}},
            // The spin-off's map, its first level left, eight points played, and its boss at point 10.
            {.name = "the map's boss",
             .options = "",
             .before = "until state Playing\nadvance 3\n" + std::string(LeaveSpinOffMap) +
                       "\npress Open\nuntil screen BoltreachMap\nwait 1.5\nadvance 8\nsolve\nuntil screen Result\n"
                       "wait 2\npress NextButton\nuntil screen BoltreachMap\nwait 2\npress BackButton\n"
                       "until screen MainMenu\nwait 1",
             .into = "press Open\nuntil screen BoltreachMap\nwait 1.5\npress PlayButton\nuntil state Playing\nwait 1",
             .after = "until screen Result\nwait 2\npress NextButton\nuntil screen BoltreachMap\nwait 3\n"
                      "press BackButton\nuntil screen MainMenu\nwait 1",
             .leftTo = "BoltreachMap",
             // The gems, the map's step and its count, and the after-level counters.
             .earned = {"currency_count_Premium", "player_data_updated", "unique_levels_countBoltreachLegacyShotgun",
                        "result_reward_levels_counter", "roulette_levels_counterBoltreachLegacyShotgun",
                        "forcemeter_levels_counterBoltreachLegacyShotgun",
                        "shop_result_levels_counterBoltreachLegacyShotgun"}},
        };
    }

    /// Plays the boss's win and all that follows it to the menu on a store that keeps what each of its commits left
    /// on the disk, what a kill after that commit would find, and gives those.
    std::vector<PreferenceStore::Values> PlayedWin(const Boss& boss) {
        RecordingInPlace store;
        Run(std::string("solve\n") + boss.after);
        store->Flush();
        store.Stop();
        return store->commits;
    }

    /// Starts the game again on what a kill would have left on the disk.
    void RestartOn(const PreferenceStore::Values& values, const Boss& boss) {
        Quit();
        std::filesystem::remove_all(saves.Path());
        {
            SqlitePreferenceStore disk(saves.Path());
            for (const auto& [key, value] : values) disk.Set(key, value);
            ASSERT_TRUE(disk.Flush());
        }
        Boot(boss.options + " --clock " + clock);
        Run("until screen MainMenu\nwait 1");
    }

    std::string clock;
};

const PreferenceValue* Find(const PreferenceStore::Values& values, const std::string& key) {
    const auto found = values.find(key);
    return found == values.end() ? nullptr : &found->second;
}

bool Same(const PreferenceValue* a, const PreferenceValue* b) {
    return a == b || (a && b && *a == *b);
}

TEST_F(BossWinTest, ABossWinIsWholeInOneCommitAndAStartBeforeItHoldsNoneOfIt) {
    for (const Boss& boss : Bosses()) {
        SCOPED_TRACE(boss.name);
        BootNewPlayer(boss.options);
        Run(boss.before);
        clock = Run("state").At("clock").Dump();
        Run(boss.into);
        ASSERT_TRUE(GameServices::Instance()->LevelEnvironment()->Context()->isBossLevel);
        ASSERT_TRUE(Platform::Preferences().Flush());
        const PreferenceStore::Values start = Platform::Preferences().All();

        const std::vector<PreferenceStore::Values> commits = PlayedWin(boss);
        ASSERT_FALSE(commits.empty());
        const PreferenceStore::Values& end = commits.back();
        for (const std::string& key : boss.earned)
            ASSERT_FALSE(Same(Find(start, key), Find(end, key))) << key << " is earned by the win";

        // Every commit holds the whole win or none of it.
        std::size_t won = commits.size();
        for (std::size_t at = 0; at < commits.size(); ++at) {
            const bool isWon =
                at >= won || Same(Find(commits[at], boss.earned.front()), Find(end, boss.earned.front()));
            if (isWon) won = std::min(won, at);
            for (const std::string& key : boss.earned) {
                EXPECT_TRUE(Same(Find(commits[at], key), Find(isWon ? end : start, key)))
                    << key << " in commit " << at << " of " << commits.size() << ", which should hold "
                    << (isWon ? "the whole win" : "none of it");
            }
        }
        ASSERT_LT(won, commits.size());
        // Beside it, the record of what the screens after it are yet to show.
        EXPECT_TRUE(Find(commits[won], "held_level_finish"));

        // A start on the commit of the win holds all of it, once; one on the commit before it, none.
        RestartOn(commits[won], boss);
        for (const std::string& key : boss.earned)
            EXPECT_TRUE(Same(Platform::Preferences().Find(key), Find(end, key))) << key << " after the win's commit";
        EXPECT_FALSE(Platform::Preferences().Find("held_level_finish"));
        RestartOn(won == 0 ? start : commits[won - 1], boss);
        for (const std::string& key : boss.earned)
            EXPECT_TRUE(Same(Platform::Preferences().Find(key), Find(start, key))) << key << " before the win's commit";
    }
}

TEST_F(BossWinTest, ABossLeftFromThePauseAfterItsFallKeepsItsWinAndIsNotPlayedAgain) {
    for (const Boss& boss : Bosses()) {
        SCOPED_TRACE(boss.name);
        BootNewPlayer(boss.options);
        Run(boss.before + "\n" + boss.into);
        ASSERT_TRUE(Platform::Preferences().Flush());
        const PreferenceStore::Values before = Platform::Preferences().All();
        const float gemsBefore = CustomPreferenceStore::GetFloat("currency_count_Premium");
        Run("solve\npress PauseButton\nwait 1\npress MenuButton\nuntil screen " + boss.leftTo + "\nwait 1");
        const float gems = GameServices::Instance()->AbTestService()->CommonData().premiumCurrencyPerBossLevelComplete;
        EXPECT_EQ(CustomPreferenceStore::GetFloat("currency_count_Premium"), gemsBefore + gems);
        for (const std::string& key : boss.earned)
            EXPECT_FALSE(Same(Platform::Preferences().Find(key), Find(before, key)))
                << key << " is as it was before the win";
        Run("press PlayButton\nuntil state Playing");
        EXPECT_FALSE(GameServices::Instance()->LevelEnvironment()->Context()->isBossLevel);
    }
}

}  // namespace
}  // namespace Inkvale
