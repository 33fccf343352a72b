/*
 * Plays the board's event from its start to the pause after it and checks laps, payments, offers
 * and restarts. Most tests boot the menu, call StartEvent, push the state on by setting the desk
 * counter, holding a throw or moving the clock, and then read the board, the balances or the
 * screen. The clock steps go one second past a round span and are followed by a short wait, so
 * that the running game can notice the change. What must survive a restart is checked after
 * KillAndBoot or a second BootMenu.
 */
#include <map>

#include "core/player/CurrencyTypeExtensions.h"
#include "engine/base/Json.h"
#include "events/monopoly/MonopolyFixture.h"
#include "events/monopoly/MonopolyProposeController.h"
#include "events/monopoly/MonopolySettings.h"
#include "events/monopoly/ui/UiMonopolyScreen.h"
#include "gameflow/proposal/rewards/CurrencyReward.h"
#include "gameflow/proposal/rewards/ShooterSkinReward.h"
#include "gameflow/proposal/rewards/WeaponSkinReward.h"
#include "platform/Platform.h"
#include "support/RecordingStore.h"

namespace Inkvale {
namespace {

/// A returning player in the menu, with the board's event and its settings at hand.
class MonopolyControllerTest : public MonopolyFixture {
protected:
    static float Bones() { return Balance(CurrencyType::RollBones); }
    static int Cells() { return Settings().DescMovementsForLaps(); }

    /// Past the event's time and then the pause up to the next 10:00.
    void PlayToNextEvent() {
        // Two days and a second end the event. A day and a second then passes the next 10:00
        // whatever the hour at which the pause began. The assert between them proves that the
        // pause was entered, so the second step is not spent on a running event.
        Run("clock 172801\nwait 1.5");
        ASSERT_TRUE(Board().IsLiveOpsReloading());
        Run("clock 86401\nwait 1.5");
    }
};

template <class T>
const T* As(const RewardList& rewards, std::size_t index) {
    // Null means either no such entry or a reward of another type, so one check covers both. The
    // pointer is borrowed from the list and is good only while the reward lives.
    return index < rewards.size() ? dynamic_cast<const T*>(rewards[index].get()) : nullptr;
}

TEST_F(MonopolyControllerTest, TheFirstEventGivesItsGiftOnceAndEachEventDrawsThreeLapRewards) {
    BootMenu();
    EXPECT_TRUE(Board().GeneratedLiveOpsReward().empty());
    EXPECT_FALSE(Board().IsActive()) << "eleven levels short";
    StartEvent();
    EXPECT_EQ(Board().ShowsCount(), 1);
    EXPECT_EQ(Run("pref monopoly_show_counter").At("value"), 1);
    EXPECT_EQ(Bones(), 10.0f);
    EXPECT_EQ(Board().MonopolyLiveOpsDeskCounter(), 0);
    const RewardList first = Board().GeneratedLiveOpsReward();
    ASSERT_EQ(first.size(), 3u);
    ASSERT_NE(As<ShooterSkinReward>(first, 2), nullptr);
    EXPECT_EQ(As<ShooterSkinReward>(first, 2)->skinType, Settings().thirdLapsShooterRewards[0]->skinType);

    // The second event's outfit is fixed too, even when the player has it already.
    Board().SetMonopolyLiveOpsDeskCounter(40);
    Shops().ShooterSkins()->Open(Settings().thirdLapsShooterRewards[1]->skinType, "test");
    PlayToNextEvent();
    EXPECT_TRUE(Board().IsActive());
    EXPECT_EQ(Board().ShowsCount(), 2);
    EXPECT_EQ(Bones(), 10.0f) << "the gift is the first event's only";
    // Back from the 40 set above, so the new event counts its laps afresh.
    EXPECT_EQ(Board().MonopolyLiveOpsDeskCounter(), 0);
    const RewardList second = Board().GeneratedLiveOpsReward();
    ASSERT_NE(As<ShooterSkinReward>(second, 2), nullptr);
    EXPECT_EQ(As<ShooterSkinReward>(second, 2)->skinType, Settings().thirdLapsShooterRewards[1]->skinType);

    // From the third on, once every listed skin is owned, the prize is a currency.
    for (const auto& reward : Settings().thirdLapsShooterRewards)
        Shops().ShooterSkins()->Open(reward->skinType, "test");
    for (const auto& reward : Settings().thirdLapsWeaponRewards) Shops().WeaponSkins()->Open(reward->skinType, "test");
    PlayToNextEvent();
    EXPECT_EQ(Board().ShowsCount(), 3);
    EXPECT_NE(As<CurrencyReward>(Board().GeneratedLiveOpsReward(), 2), nullptr);
}

TEST_F(MonopolyControllerTest, ALapRewardIsInAtItsLapCountAndTheLastEndsTheEventButNotItsTime) {
    BootMenu();
    StartEvent();
    ASSERT_EQ(Cells(), 17);
    ASSERT_EQ(Settings().CountsLapsForReward(), (std::vector<int>{1, 3, 5}));
    // An entry turns true at its lap count times 17 cells: 17, 51 and 85. Each of these is tried
    // with the step just before it, and 200 shows that going past the end takes nothing back.
    const struct {
        int steps;
        std::vector<bool> laps;
    } table[] = {{0, {false, false, false}}, {16, {false, false, false}}, {17, {true, false, false}},
                 {50, {true, false, false}}, {51, {true, true, false}},   {84, {true, true, false}},
                 {85, {true, true, true}},   {200, {true, true, true}}};
    for (const auto& row : table) {
        SCOPED_TRACE(row.steps);
        EXPECT_EQ(Board().CollectedLapsReward(row.steps), row.laps);
        Board().SetMonopolyLiveOpsDeskCounter(row.steps);
        // The rows climb, so the event ends at 85, the first row with the last lap in, and must
        // still be over at 200.
        EXPECT_EQ(Board().IsActive(), !row.laps.back());
    }
    EXPECT_FALSE(Board().IsLiveOpsReloading()) << "its time still runs";
}

TEST_F(MonopolyControllerTest, AThrowKilledBeforeItsMovesPaysTheirCellsAndTheLapsTheyReachOnce) {
    BootMenu();
    StartEvent();
    ASSERT_EQ(Cells(), 17);
    ASSERT_EQ(Settings().CountsLapsForReward(), (std::vector<int>{1, 3, 5}));
    // The counter stops at the end of the last lap: 83 + 5 would be 88, but 5 laps of 17 cells
    // make 85, so only steps 84 and 85 pay. 15 + 4 passes 17 and earns the first lap, while 3 + 2
    // earns none.
    const struct {
        int from;
        int moves;
        int to;
        std::vector<std::size_t> laps;
    } table[] = {{3, 2, 5, {}}, {15, 4, 19, {0}}, {83, 5, 85, {2}}};
    for (const auto& row : table) {
        SCOPED_TRACE(row.from);
        Board().SetMonopolyLiveOpsDeskCounter(row.from);
        // The balances that the cells and the laps pay into, as they stand before the throw.
        std::map<CurrencyType, float> expected;
        // The first reward in a currency starts from the present balance and later ones add to the
        // stored sum, so a lap that pays the same currency as a cell comes on top of it.
        const auto add = [&expected](const CurrencyReward& reward) {
            expected.try_emplace(reward.currencyType, Balance(reward.currencyType)).first->second += reward.value;
        };
        const RewardList cells = Settings().GetCommonShowRewardPack();
        for (int step = row.from + 1; step <= row.to; ++step) {
            // Index 0 comes round at each full lap: a move from 15 to 19 pays cells 16, 0, 1 and
            // 2.
            const auto* cell = As<CurrencyReward>(cells, static_cast<std::size_t>(step % Cells()));
            ASSERT_NE(cell, nullptr);
            add(*cell);
        }
        // Copied before the kill, because the skins in it are looked up after the reboots.
        const RewardList laps = Board().GeneratedLiveOpsReward();
        for (const std::size_t lap : row.laps) {
            if (const auto* currency = As<CurrencyReward>(laps, lap)) add(*currency);
        }
        // The press spent the bone and held the throw; the game dies before the first landing.
        Board().HoldThrow(row.moves);

        // The first boot pays the held throw. The second must find nothing left to pay, so both
        // are held to the same counter and balances.
        for (int boot = 0; boot < 2; ++boot) {
            SCOPED_TRACE(boot);
            KillAndBoot();
            EXPECT_EQ(Board().MonopolyLiveOpsDeskCounter(), row.to);
            for (const auto& [type, balance] : expected) EXPECT_EQ(Balance(type), balance) << static_cast<int>(type);
        }
        for (const std::size_t lap : row.laps) {
            // A skin does not show in the balances, so a lap that gives one is checked by
            // ownership.
            if (const auto* skin = As<ShooterSkinReward>(laps, lap))
                EXPECT_TRUE(Shops().ShooterSkins()->IsBought(skin->skinType));
        }
    }
    EXPECT_FALSE(Board().IsActive()) << "the last lap ends the event";
}

TEST_F(MonopolyControllerTest, AStartPaysTheThrowThatTheGameLeftInTheCommitThatForgetsIt) {
    BootMenu();
    StartEvent();
    Board().SetMonopolyLiveOpsDeskCounter(3);
    Board().HoldThrow(2);

    // The next start's board, on a store that keeps what each of its commits left on the disk.
    RecordingInPlace store;
    {
        // A second controller on the same settings and services stands in for the next start, and
        // its Initialize makes the payment. The block ends its life before the recording stops.
        MonopolyProposeController board(&Settings(), &Board().VisualSettings(), Game().AbTestService(),
                                        Game().CommonStatisticService(), Game().PlayerStatisticService());
        board.Initialize();
    }
    store.Stop();

    ASSERT_FALSE(store->commits.empty()) << "the payment commits";
    // A kill after any commit finds the throw held and unpaid, or paid with the menu's record of it.
    for (const PreferenceStore::Values& commit : store->commits) {
        // This key tells the two states apart. While it is there the counter must still be 3; once
        // it is gone the counter must be 3 + 2 = 5. Exactly one of the held and unseen keys may be
        // in a commit.
        const bool isHeld = commit.contains("monopoly_held_throw_moves");
        EXPECT_EQ(commit.at("monopoly_live_ops_desk_counter"), PreferenceValue{std::int64_t{isHeld ? 3 : 5}});
        EXPECT_NE(commit.contains("monopoly_unseen_throw_rewards"), isHeld);
    }
    // The loop accepts the held state, so without this check a start that never paid would pass.
    EXPECT_FALSE(store->commits.back().contains("monopoly_held_throw_moves"));
}

TEST_F(MonopolyControllerTest, TheAlertAsksForABoneAndTheDieHasOnlyItsFaces) {
    BootMenu();
    StartEvent();
    EXPECT_TRUE(Board().ShouldShowAlert());
    Balances().SetEarnedCurrency(CurrencyType::RollBones, 0);
    EXPECT_FALSE(Board().ShouldShowAlert());
    EXPECT_FALSE(Board().IsPlayerRollAvailable());

    // Indexed by face, with slot 0 left idle. The asserts on the range come before the count, so a
    // wrong face ends the test instead of being used as an index.
    std::vector<int> counts(7);
    for (int i = 0; i < 600; ++i) {
        const int face = Settings().GenerateRollValue();
        ASSERT_GE(face, 1);
        ASSERT_LE(face, 6);
        ++counts[face];
    }
    // Even odds bring about 100 of each face in 600 rolls, so chance alone will practically never
    // leave one out.
    for (int face = 1; face <= 6; ++face) EXPECT_GT(counts[face], 0) << face;
}

TEST_F(MonopolyControllerTest, WithoutTheMansionTheBoardAndItsLapsPayNoHammers) {
    BootMenu("--ab isMansionAvailable=false");
    const auto hasHammers = [](const RewardList& rewards) {
        return std::ranges::any_of(rewards, [](const std::shared_ptr<RewardData>& reward) {
            const auto* currency = dynamic_cast<const CurrencyReward*>(reward.get());
            return currency && currency->currencyType == CurrencyType::MansionHammers;
        });
    };
    // The board keeps its 17 cells without the hammers, so the length of a lap does not change.
    EXPECT_EQ(Cells(), 17);
    EXPECT_FALSE(hasHammers(Settings().GetCommonShowRewardPack()));
    // The lap rewards are drawn at random, so one draw would prove little; 40 event numbers also
    // cover the first two, whose outfits are fixed.
    for (int event = 1; event <= 40; ++event) {
        const RewardList laps = Settings().GetRandomLapReward(event);
        ASSERT_EQ(laps.size(), 3u);
        EXPECT_FALSE(hasHammers(laps)) << event;
    }
    EXPECT_FALSE(CurrencyTypeExtensions::IsMansionAvailableForShow(CurrencyType::MansionHammers) &&
                 hasHammers(Settings().GetCommonShowRewardPack()));
}

TEST_F(MonopolyControllerTest, TheBoardsTimeOverTextIsInThePlayersLanguage) {
    BootMenu("--pref language=German");
    StartEvent();
    Board().Propose();
    // The clock moves while the board's screen is up, since the text is looked for on a board that
    // is still open after its time.
    Run("until screen Monopoly\nwait 0.5\nclock 172801\nwait 1.5");
    EXPECT_FALSE(Board().IsActive());
    EXPECT_TRUE(Shows("Endet gleich"));
    EXPECT_FALSE(Shows("Closing soon"));
}

TEST_F(MonopolyControllerTest, TimeOverWithTheBoardOpenThenItsLastLapFinishesOnceWhenTheBoardCloses) {
    BootMenu();
    StartEvent();
    int finishes = 0;
    Board().OnFinished.Add(&Board(), [&finishes] { ++finishes; });
    Board().Propose();
    Run("until screen Monopoly\nwait 0.5");

    Run("clock 172801\nwait 1.5");
    EXPECT_EQ(finishes, 0) << "the board is open";
    EXPECT_FALSE(Board().IsActive());
    EXPECT_TRUE(Shows("Closing soon"));
    // A second call to finish arrives while the first still waits for the board to close. The two
    // must merge into the single finish counted after the close.
    UiMonopolyScreen::OnShouldFinishLiveOps.Raise();
    EXPECT_EQ(finishes, 0);

    Run("press CloseButton\nuntil screen MainMenu");
    EXPECT_EQ(finishes, 1);
    EXPECT_TRUE(Board().IsLiveOpsReloading());
    // The handler holds a reference to a local counter, so it has to go before the test returns.
    Board().OnFinished.RemoveAll(&Board());
}

TEST_F(MonopolyControllerTest, AGameKilledWhileTheFinishWaitsForTheBoardStillPausesBeforeTheNextEvent) {
    BootMenu();
    StartEvent();
    Board().Propose();
    Run("until screen Monopoly\nwait 0.5");
    Run("clock 172801\nwait 1.5");
    // The pause has not begun, which places the kill between the end of the time and the finish.
    ASSERT_FALSE(Board().IsLiveOpsReloading());

    KillAndBoot();
    EXPECT_FALSE(Board().IsActive());
    EXPECT_TRUE(Board().IsLiveOpsReloading());
    // Still the first event: the boot finishes the old one and does not open the second.
    EXPECT_EQ(Board().ShowsCount(), 1);
    Run("clock 86401\nwait 1.5");
    EXPECT_TRUE(Board().IsActive());
    EXPECT_EQ(Board().ShowsCount(), 2);
}

TEST_F(MonopolyControllerTest, TheOfferOfBonesForAVideoRestsOnTheWallClockAcrossARestart) {
    const std::string options = "--ab monopolyBonesForVideoReloadSeconds=600";
    BootMenu(options);
    StartEvent();
    int refreshes = 0;
    Board().OnAdsProposeRefresh.Add(&Board(), [&refreshes] { ++refreshes; });
    EXPECT_TRUE(Board().IsVideoProposeAvailable());
    Board().MarkBonesAdsWatched();
    EXPECT_EQ(refreshes, 1);
    EXPECT_FALSE(Board().IsVideoProposeAvailable());
    // Taken off before the reboot; the board that the reboot leaves gets its own handler below.
    Board().OnAdsProposeRefresh.RemoveAll(&Board());

    BootMenu(options);
    EXPECT_FALSE(Board().IsVideoProposeAvailable());
    // Starts the count again, so the one refresh expected below is that of the wait running out.
    refreshes = 0;
    Board().OnAdsProposeRefresh.Add(&Board(), [&refreshes] { ++refreshes; });
    // One second past the 600 set in the options.
    Run("clock 601\nwait 0.5");
    EXPECT_TRUE(Board().IsVideoProposeAvailable());
    EXPECT_EQ(refreshes, 1);
    Board().OnAdsProposeRefresh.RemoveAll(&Board());
}

TEST_F(MonopolyControllerTest, RollBonesShowOnlyWhileTheBoardMayBePlayed) {
    BootMenu();
    EXPECT_TRUE(CurrencyTypeExtensions::IsMonopolyAvailableForShow(CurrencyType::RollBones));
    EXPECT_FALSE(CurrencyTypeExtensions::IsMonopolyAvailableForShowOnLevel(CurrencyType::RollBones));
    // The levels are raised here without StartEvent, so the on-level check is seen to turn true
    // with no explicit start of the event.
    QuietMenu();
    SetFinishedLevels(12);
    EXPECT_TRUE(CurrencyTypeExtensions::IsMonopolyAvailableForShowOnLevel(CurrencyType::RollBones));
    EXPECT_TRUE(CurrencyTypeExtensions::IsAvailableForShow(CurrencyType::Simple));

    // Switching the board off hides its bones in both checks but leaves a currency that is not the
    // board's own alone.
    BootMenu("--ab isMonopolyAvailable=false");
    EXPECT_FALSE(CurrencyTypeExtensions::IsMonopolyAvailableForShow(CurrencyType::RollBones));
    EXPECT_FALSE(CurrencyTypeExtensions::IsMonopolyAvailableForShowOnLevel(CurrencyType::RollBones));
    EXPECT_TRUE(CurrencyTypeExtensions::IsMonopolyAvailableForShow(CurrencyType::Premium));
}

}  // namespace
}  // namespace Inkvale
