/*
 * Checks when the mansion is offered on the menu, when it calls for attention and how room income
 * is timed, by asking the controllers directly rather than opening the mansion screen. The tests
 * boot the menu, set finished levels, hammers and rooms in the player's data, and read the answers
 * of the propose and reward controllers. Income depends on saved timers and a scripted clock, so
 * two tests boot a second time to prove that a running period carries over.
 */
#include "core/player/CurrencyTypeExtensions.h"
#include "core/player/PlayerMansionData.h"
#include "core/timers/RealtimeTimer.h"
#include "engine/base/Json.h"
#include "events/EventLookups.h"
#include "events/mansion/MansionProposeController.h"
#include "events/mansion/MansionRewardController.h"
#include "gameflow/proposal/rewards/CurrencyReward.h"
#include "ui/MenuFixture.h"

namespace Inkvale {
namespace {

class MansionProposalsTest : public MenuFixture {
protected:
    // The helpers look their object up again at every call, so they stay usable after a second
    // boot within one test; a reference kept across the boot might not.
    static MansionProposeController& Door() { return *EventLookups::Mansion(*Game().ProposalService()); }
    static MansionRewardController& Income() { return *EventLookups::MansionIncome(*Game().ProposalService()); }
    static PlayerMansionData& Mansion() { return *Game().PlayerStatisticService()->PlayerMansionData(); }
    static void SetHammers(float amount) { Balances().SetEarnedCurrency(CurrencyType::MansionHammers, amount); }
};

TEST_F(MansionProposalsTest, TheDoorOpensAtEightLevelsAndIsForcedOnlyOnce) {
    BootMenu();
    EXPECT_TRUE(Door().IsMechanicAvailable());
    SetFinishedLevels(7);
    EXPECT_FALSE(Door().IsActive());
    EXPECT_FALSE(Door().CanForcePropose());
    EXPECT_FALSE(Door().ShouldShowAlert());
    SetFinishedLevels(8);
    EXPECT_TRUE(Door().IsActive());
    EXPECT_TRUE(Door().CanForcePropose());
    EXPECT_FALSE(Door().WasFirstLiveOpsStarted());
    Door().MarkForceProposed();
    EXPECT_FALSE(Door().CanForcePropose());
    EXPECT_TRUE(Door().WasFirstLiveOpsStarted());
    EXPECT_EQ(Run("pref mansion_forceshow").At("value"), 1);
    EXPECT_TRUE(Door().TimeUi().empty());
}

TEST_F(MansionProposalsTest, ADeviceSwitchOfAnyValueTurnsTheMansionOffAndHidesItsHammers) {
    // Both values give the same result: the key's presence switches the mansion off, not what it
    // holds. A boot as a new player, without the key, shows the hammers again.
    for (const char* stored : {"0", "1"}) {
        SCOPED_TRACE(stored);
        BootMenu(std::string("--pref was_spin_propose_tutorial_shown=1 --pref dev_mansion_enabled=") + stored);
        SetFinishedLevels(9);
        EXPECT_FALSE(Door().IsMechanicAvailable());
        EXPECT_FALSE(Door().IsActive());
        EXPECT_FALSE(Door().CanForcePropose());
        EXPECT_FALSE(CurrencyTypeExtensions::IsMansionAvailableForShow(CurrencyType::MansionHammers));
        EXPECT_TRUE(CurrencyTypeExtensions::IsMansionAvailableForShow(CurrencyType::Simple));
    }
    BootNewPlayer();
    EXPECT_TRUE(CurrencyTypeExtensions::IsMansionAvailableForShow(CurrencyType::MansionHammers));
}

TEST_F(MansionProposalsTest, TheAlertCallsForHammersToSpendOrIncomeToTakeAlsoWhenItCameDueWhileClosed) {
    BootMenu();
    SetFinishedLevels(8);
    SetHammers(0);
    EXPECT_FALSE(Door().ShouldShowAlert()) << "nothing opened";
    Mansion().OpenRoom(0);
    EXPECT_FALSE(Door().ShouldShowAlert()) << "no hammers";
    SetHammers(1);
    EXPECT_TRUE(Door().ShouldShowAlert());
    SetHammers(0);

    Mansion().MarkRoomCompleted(0);
    EXPECT_TRUE(Door().ShouldShowAlert()) << "its first income waits";
    Income().MarkRewardApplied(0);
    EXPECT_FALSE(Door().ShouldShowAlert());

    // Nothing watches the timer after a restart until the mansion opens; its time alone says that the income is due.
    Door().MarkForceProposed();
    BootMenu("--pref was_spin_propose_tutorial_shown=1");
    SetFinishedLevels(8);
    EXPECT_FALSE(Door().ShouldShowAlert());
    // Four hours are 14400 seconds, so this lands one second past the end of room 0's period.
    Run("clock 14401\nwait 0.5");
    EXPECT_TRUE(Door().ShouldShowAlert());
}

TEST_F(MansionProposalsTest, EachRoomPaysItsOwnIncomeOnTheUtcClockAndAnIndexOutsideHasNone) {
    BootMenu("--clock 2026-03-01T10:00:00Z");
    const struct {
        int room;
        float gems;
    } rooms[] = {{0, 12}, {1, 20}, {2, 28}, {3, 40}};
    for (const auto& row : rooms) {
        const auto reward = Income().RewardForRoom(row.room);
        ASSERT_NE(reward, nullptr);
        EXPECT_EQ(reward->currencyType, CurrencyType::Premium);
        EXPECT_EQ(reward->value, row.gems);
        EXPECT_NE(reward, Income().RewardForRoom(row.room)) << "a new record each time";
    }
    EXPECT_EQ(Income().RewardForRoom(4), nullptr);
    EXPECT_EQ(Income().GetRefreshTimer(-1), nullptr);
    EXPECT_FALSE(Income().IsTimerActive(4));
    // Marking a room that does not exist must start nothing: its cooldown reads 0 and the nearest
    // refresh date stays at MinValue, which stands for no running period.
    Income().MarkRewardApplied(9);
    EXPECT_EQ(MansionRewardController::GetCooldownForPassiveIncome(9), 0.0f);
    EXPECT_EQ(Income().NearNextRefreshDate(), DateTime::MinValue());

    // Room 1's period runs from 10:00 to 14:00. The second boot at 13:59 still finds it running
    // from the save, and 61 seconds later, at 14:00:01, it is over.
    Income().MarkRewardApplied(1);
    EXPECT_TRUE(Income().IsTimerActive(1));
    EXPECT_FALSE(Income().IsTimerActive(0));
    BootMenu("--clock 2026-03-01T13:59:00Z");
    EXPECT_TRUE(Income().IsTimerActive(1));
    Run("clock 61\nwait 0.5");
    EXPECT_TRUE(Income().GetRefreshTimer(1)->IsTimeOver());
}

TEST_F(MansionProposalsTest, ARunningTimerOfTheFormerKeyIsDroppedAndReported) {
    BootMenu();
    RealtimeTimer legacy("mansion_room_reward_2", true);
    legacy.Start(600);
    // IsOldUser changes what it asks about: the first call finds the timer running under the
    // former key, stops it and answers true, so a repeat answers false. Room 0 had no such timer.
    EXPECT_TRUE(Income().IsOldUser(2));
    EXPECT_FALSE(legacy.IsTimerActive());
    EXPECT_FALSE(Income().IsOldUser(2));
    EXPECT_FALSE(Income().IsOldUser(0));
}

}  // namespace
}  // namespace Inkvale
