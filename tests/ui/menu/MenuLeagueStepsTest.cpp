/*
 * Follows the league's rewards through the main menu across restarts of the game. Each test boots
 * a player with the league open, and the first two earn skulls, then boot again with a later clock
 * so that the period has ended. The screens that the menu opens are walked through by script,
 * while the balance and the reward controller tell whether anything was paid twice. The last test
 * covers the offline menu and its lock.
 */
#include "events/EventLookups.h"
#include "events/league/LeagueProposeController.h"
#include "events/league/LeagueRewardController.h"
#include "events/league/LeagueUnseenRewards.h"
#include "events/league/ui/LeagueMenuProposeSteps.h"
#include "ui/MenuFixture.h"
#include "ui/level/rewards/multiple/MultipleRewardScreen.h"
#include "ui/menu/main/UiMainMenuScreen.h"

namespace Inkvale {
namespace {

/// A menu of a player far enough on for the league.
class MenuLeagueSteps : public MenuFixture {
protected:
    // The caller's options go after the fixed ones, behind a space; with none given the string
    // merely ends in that space.
    void BootLeague(const std::string& options = {}) {
        BootMenuWithLeague("--pref unique_levels_countDraw=7 --ab isBoltreachSpinOffAvailable=false " + options);
    }
    static Ref<UiMainMenuScreen> Menu() { return Screens().LoadedScreen<UiMainMenuScreen>(ScreenType::MainMenu); }
};

TEST_F(MenuLeagueSteps, AnEndedPeriodShowsItsRewardsOnTheMenuPaysOnceAndLetsTheNextPeriodStart) {
    BootLeague();
    ASSERT_TRUE(League().IsActive());
    EXPECT_TRUE(LeagueMenuProposeSteps::IsLeagueProposeAvaible());
    Balances().AddCurrency(CurrencyType::Skulls, 500);
    // Kept as a copy of its own, since the game is booted twice more before it is compared with
    // the next period's id.
    const std::string firstId = League().CurrentLiveOpsId();
    Run("wait 1");

    BootLeague("--clock 2026-01-08T11:00:00Z");
    SeeTheChests();
    Run("until screen LeagueEnd\nwait 4\npress NextButton\nuntil screen MultipleReward\nwait 0.5");
    EXPECT_TRUE(Shows("LEAGUE REWARDS")) << "the league's caption";
    SeeAllRewardPages();
    RewardList paid;
    std::optional<std::vector<ILeagueRewardController::PositionRewardData>> places;
    // Claims by hand what the menu has already claimed. The refusal shows that the period's end
    // cannot be paid a second time.
    EXPECT_FALSE(League().RewardClaimController()->TryClaimFinishReward(paid, places)) << "paid once, by the menu";

    // The menu ran the period's end: after its pause the next one starts, and a restart claims nothing more.
    BootLeague("--clock 2026-01-08T11:30:00Z");
    Run("wait 2");
    EXPECT_FALSE(Screens().IsScreenActive(ScreenType::MultipleReward));
    EXPECT_TRUE(League().IsActive());
    EXPECT_NE(League().CurrentLiveOpsId(), firstId);
}

TEST_F(MenuLeagueSteps, AGameKilledAsTheEndHidesShowsWhatThePeriodPaidAgainAndPaysNothingMore) {
    BootLeague();
    ASSERT_TRUE(League().IsActive());
    Balances().AddCurrency(CurrencyType::Skulls, 500);
    Run("wait 1");

    BootLeague("--clock 2026-01-08T11:00:00Z");
    SeeTheChests();
    Run("until screen LeagueEnd\nwait 4");
    ASSERT_TRUE(League().RewardClaimController()->UnseenEnd().has_value()) << "paid, kept until shown";
    // Taken after the period's end was paid but before its rewards are shown. If the balance still
    // equals this later, the reward screens only display and do not grant.
    const float paid = Balances().GetEarnedCurrency(CurrencyType::Simple);

    // Killed as the end hides and its rewards begin to show: they were granted as the period ended, and nothing is
    // granted now. The end's board, which has been seen and reset, is not shown again; what it paid is.
    Run("press NextButton\nuntil screen MultipleReward");
    EXPECT_FLOAT_EQ(Balances().GetEarnedCurrency(CurrencyType::Simple), paid);
    Kill();
    BootLeague("--clock 2026-01-08T11:01:00Z");
    Run("until screen MultipleReward");
    EXPECT_FALSE(Screens().IsScreenActive(ScreenType::LeagueEnd));
    EXPECT_EQ(CountEvents({"LeagueEnd"}), 0) << "the end screen did not show";
    // Looking through the pages is what settles the kept end: it had a value before the kill and
    // must be gone below.
    SeeAllRewardPages();
    EXPECT_FLOAT_EQ(Balances().GetEarnedCurrency(CurrencyType::Simple), paid) << "once";
    EXPECT_FALSE(League().RewardClaimController()->UnseenEnd().has_value());
    RewardList again;
    std::optional<std::vector<ILeagueRewardController::PositionRewardData>> places;
    EXPECT_FALSE(League().RewardClaimController()->TryClaimFinishReward(again, places)) << "nothing more to claim";
}

// The lock depends on the league's own flag, not on whether the league can be proposed: offline it
// cannot be, yet the menu stays locked as long as the flag is set.
TEST_F(MenuLeagueSteps, OfflineTheMenuLeavesTheLeagueAloneAndTheLockFollowsTheLeaguesNeed) {
    BootLeague("--offline");
    EXPECT_FALSE(LeagueMenuProposeSteps::IsLeagueProposeAvaible());
    League().SetNeedAnyPropose(true);
    Screens().ForceShowScreen(ScreenType::MainMenu);
    Run("wait 1");
    EXPECT_TRUE(Menu()->CurrentBehaviour()->IsAnyForceProposeActive()) << "a league that still needs a propose";
    League().SetNeedAnyPropose(false);
    // The flag is changed with the menu already up, so the menu is shown anew before the lock is
    // read again.
    Screens().ForceShowScreen(ScreenType::MainMenu);
    Run("wait 1");
    EXPECT_FALSE(Menu()->CurrentBehaviour()->IsAnyForceProposeActive());
}

}  // namespace
}  // namespace Inkvale
