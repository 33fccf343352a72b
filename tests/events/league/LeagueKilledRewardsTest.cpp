#include <filesystem>

#include <gtest/gtest.h>

#include "events/league/LeagueIntermediateRewardController.h"
#include "events/league/LeagueLeaderBoard.h"
#include "events/league/LeagueProposeController.h"
#include "events/league/LeagueRewardController.h"
#include "events/league/LeagueUnseenRewards.h"
#include "foundation/preferences/CustomPreferenceStore.h"
#include "ui/MenuFixture.h"
#include "ui/level/rewards/multiple/MultipleRewardScreen.h"

namespace Inkvale {
namespace {

/// A player of the league's first period, killed somewhere between what the league decides and the screens that show
/// it. Every start takes the clock where the last one stopped, as the driver's play runs ahead of the wall clock.
class LeagueKilledRewardsTest : public MenuFixture {
protected:
    static constexpr std::string_view Options = "--pref sessions_count=3 --pref unique_levels_countDraw=7 ";

    void Start(std::string_view commands) {
        Boot(std::string(Options) + (clock.empty() ? "" : "--clock " + clock));
        Run(commands);
        clock = Run("state").At("clock").AsString();
    }

    /// From a new save: the spin-off's map, the league's name screen and board, and five levels more, which take the
    /// league's ladder to 8 points, short of its first chest at 15. The next level's skulls reach it.
    void PlayUpToTheFirstChest() {
        BootNewPlayer(std::string(Options));
        clock.clear();
        Start(
            "until screen BoltreachPreview\npress PlayButton\nuntil screen BoltreachMap\nwait 4\npress BackButton\n"
            "until screen LeagueApply\npress ApplyButton\nuntil screen LeagueLeaderBoard\nwait 3\n"
            "press LeagueLeaderBoard/CloseButton\nuntil screen MainMenu\nwait 1");
        Start("until screen MainMenu\nwait 1\nadvance 5\nuntil screen MainMenu\nwait 6");
    }

    /// The level after them, of two sublevels, won and left for the menu.
    static constexpr std::string_view WinTheNextLevel =
        "until screen MainMenu\npress PlayButton\nuntil state Playing\nsolve\nuntil state Playing\nsolve\n"
        "until screen Result\nwait 1\npress NextButton\nuntil screen MainMenu";

    /// Ends the process as SIGKILL would between two commands: only what the store has committed survives.
    void KillUncommitted() {
        clock = Run("state").At("clock").AsString();
        const TemporaryFolder killed;
        std::filesystem::copy(saves.Path(), killed.Path(), std::filesystem::copy_options::recursive);
        Quit();
        std::filesystem::remove_all(saves.Path());
        std::filesystem::copy(killed.Path(), saves.Path(), std::filesystem::copy_options::recursive);
    }

    static ILeagueRewardClaimController& Claims() { return *League().RewardClaimController(); }
    static ILeagueIntermediateRewardController& Ladder() { return *League().IntermediateRewardController(); }
    static float Coins() { return Balances().GetEarnedCurrency(CurrencyType::Simple); }

    /// How many grants since the last look were made under names that begin with `claim`.
    int GrantsUnder(const std::string& claim) {
        return static_cast<int>(std::ranges::count_if(
            Grants(), [&](const std::string& grant) { return grant.find(" " + claim) != std::string::npos; }));
    }

    std::string clock;
};

// Wherever the game is killed from the level's end on, the restart holds the chest's coins once, shows the chest until
// its screen has been seen, and grants nothing.
TEST_F(LeagueKilledRewardsTest, AChestReachedByALevelIsHeldAndShownOnceWhereverTheGameIsKilled) {
    PlayUpToTheFirstChest();
    const TemporaryFolder prepared;
    std::filesystem::copy(saves.Path(), prepared.Path(), std::filesystem::copy_options::recursive);
    const std::string preparedClock = clock;

    const struct {
        const char* moment;
        const char* commands;
        bool isSeen;
    } kills[] = {
        {"the menu is back", "wait 0", false},
        {"the chest shows", "until screen MultipleReward", false},
        {"a tenth of a second later", "until screen MultipleReward\nwait 0.1", false},
        {"its chest has opened", "until screen MultipleReward\nwait 3", false},
        {"the chest has been seen", "until screen MultipleReward", true},
    };
    for (const auto& kill : kills) {
        SCOPED_TRACE(kill.moment);
        Quit();
        std::filesystem::remove_all(saves.Path());
        std::filesystem::copy(prepared.Path(), saves.Path(), std::filesystem::copy_options::recursive);
        clock = preparedClock;
        Boot(std::string(Options) + "--clock " + clock);
        const float before = Coins();
        const std::string claim = Claims().IntermediateRewardClaim();
        ASSERT_EQ(claim, "league:1:intermediate:0:0");
        Events();

        Run(WinTheNextLevel);
        Run(kill.commands);
        if (kill.isSeen) SeeAllRewardPages();
        const float paid = Coins();
        ASSERT_EQ(GrantsUnder(claim), 1) << "the chest is granted once, as the level's skulls reach it";
        ASSERT_EQ(Ladder().EarnedRewardsPerStage(), 1);
        KillUncommitted();

        Boot(std::string(Options) + "--clock " + clock);
        Run("until screen MainMenu");
        EXPECT_EQ(Ladder().EarnedRewardsPerStage(), 1);
        EXPECT_GT(Coins(), before);
        EXPECT_FLOAT_EQ(Coins(), paid) << "the level's coins and the chest's, each once";
        if (!kill.isSeen) {
            Run("until screen MultipleReward");
            SeeAllRewardPages();
        }
        Run("wait 3");
        EXPECT_FALSE(Screens().IsScreenActive(ScreenType::MultipleReward)) << "shown until it was seen";
        EXPECT_FLOAT_EQ(Coins(), paid);
        EXPECT_EQ(GrantsUnder("league:"), 0) << "nothing granted again";
        EXPECT_FALSE(Claims().UnseenChest().has_value());
    }
}

// The first period runs out on its board with the player in the promoted places. Its end pays the place and moves the
// player up as it is decided; wherever the game is killed from there on, the restart holds both, shows what was not yet
// seen of the end (its board, what it paid) and then the new league, and grants nothing.
TEST_F(LeagueKilledRewardsTest, APeriodsEndAndMoveUpAreHeldAndShownOnceWhereverTheGameIsKilled) {
    const std::string options = std::string(Options) + "--ab isBoltreachSpinOffAvailable=false ";
    BootNewPlayer(options);
    PassLeagueEntry();
    Run("until screen MainMenu\nwait 1");
    Balances().AddCurrency(CurrencyType::Skulls, 10);
    CustomPreferenceStore::Commit();
    ASSERT_LT(League().LeaderBoard()->CurrentPlayerPosition(), 10);
    const std::string period = League().CurrentLiveOpsId();
    const TemporaryFolder prepared;
    Quit();
    std::filesystem::copy(saves.Path(), prepared.Path(), std::filesystem::copy_options::recursive);

    enum class Seen { Nothing, Board, End, All };
    constexpr auto runOut = "press LeaguePropose/Card\nuntil screen LeagueLeaderBoard\nwait 3\nclock 86400\nwait 1";
    constexpr auto toRewards =
        "press LeagueLeaderBoard/CloseButton\nuntil screen LeagueEnd\nwait 4\npress NextButton\n"
        "until screen MultipleReward";
    const std::string paidShows = std::string(runOut) + "\n" + toRewards;
    constexpr auto toNextBoard = "until screen LeagueChange\nwait 2\npress NextButton\nuntil screen LeagueLeaderBoard";

    // The period after it, as a game that nobody kills starts it.
    Boot(options);
    Run("until screen MainMenu\nwait 1\n" + paidShows);
    SeeAllRewardPages();
    Run(toNextBoard);
    const std::string next = League().CurrentLiveOpsId();
    ASSERT_NE(next, period);
    ASSERT_FALSE(next.empty());
    Quit();

    const struct {
        const char* moment;
        std::string commands;
        bool seesRewards;
        const char* after;
        Seen seen;
    } kills[] = {
        {"the period has run out", runOut, false, "", Seen::Nothing},
        {"the end shows", std::string(runOut) + "\npress LeagueLeaderBoard/CloseButton\nuntil screen LeagueEnd", false,
         "", Seen::Nothing},
        {"what it paid shows", paidShows, false, "", Seen::Board},
        {"a tenth of a second later", paidShows + "\nwait 0.1", false, "", Seen::Board},
        // Its first page has been passed, and the skins that it showed put on, in a commit of their own.
        {"a page of what it paid has been seen", paidShows + "\nwait 4\npress ContinueButton\nwait 1", false, "",
         Seen::Board},
        {"the new league shows", paidShows, true, "until screen LeagueChange", Seen::End},
        {"the new league has been seen", paidShows, true, toNextBoard, Seen::All},
    };
    for (const auto& kill : kills) {
        SCOPED_TRACE(kill.moment);
        std::filesystem::remove_all(saves.Path());
        std::filesystem::copy(prepared.Path(), saves.Path(), std::filesystem::copy_options::recursive);
        Boot(options);
        Run("until screen MainMenu\nwait 1");
        const float before = Coins();
        Events();

        Run(kill.commands);
        if (kill.seesRewards) SeeAllRewardPages();
        Run(kill.after);
        const float paid = Coins();
        ASSERT_GT(paid, before);
        ASSERT_GT(GrantsUnder("league:" + period + ":finish"), 0);
        KillUncommitted();

        Boot(options + "--clock " + clock);
        Run("wait 1");
        EXPECT_EQ(Run("pref league_reached_league").At("value"), "Bronze");
        EXPECT_FLOAT_EQ(Coins(), paid) << "the place's rewards, once";
        if (kill.seen == Seen::Nothing) {
            Run("until screen LeagueEnd\nwait 4\npress NextButton");
        }
        if (kill.seen == Seen::Nothing || kill.seen == Seen::Board) {
            Run("until screen MultipleReward");
            EXPECT_FALSE(Screens().IsScreenActive(ScreenType::LeagueEnd)) << "its board is not shown again";
            SeeAllRewardPages();
        }
        if (kill.seen != Seen::All) {
            Run(std::string(toNextBoard) + "\nwait 3");
            EXPECT_TRUE(Shows("BRONZE LEAGUE"));
        } else {
            Run("wait 3");
            EXPECT_EQ(Run("state").At("screens"), Json::Parse(R"(["MainMenu"])"));
        }
        EXPECT_FLOAT_EQ(Coins(), paid);
        EXPECT_EQ(GrantsUnder("league:"), 0) << "nothing granted again";
        EXPECT_FALSE(Claims().UnseenEnd().has_value());
        EXPECT_FALSE(League().LeagueReachController()->WasNewLeagueReached());
        EXPECT_EQ(Run("pref league_show_counter").At("value"), 2) << "the next period has started, once";
        EXPECT_EQ(League().CurrentLiveOpsId(), next) << "the period that the end drew, killed or not";
    }
}

}  // namespace
}  // namespace Inkvale
