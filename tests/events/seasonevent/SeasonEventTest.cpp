/*
 * Checks the rules by which the season event starts, opens its levels and lets rewards be claimed,
 * by calling its controller directly. Finished levels gate the start; points then turn into a
 * level by thresholds, and each level crossed is queued in its rows for an opening animation. A
 * queued cell reads as not reached, so tests call MarkAllReachedRewardAnimated after earning
 * points and before asking for a cell's state. Claims and queues live in one saved record per row,
 * which some tests read or overwrite in the preferences.
 */
#include <vector>

#include "core/enums/CurrencyType.h"
#include "core/player/CurrencyTypeExtensions.h"
#include "core/shop/SkinShops.h"
#include "events/EventLookups.h"
#include "events/seasonevent/SeasonEventProposeController.h"
#include "events/seasonevent/SeasonEventSettings.h"
#include "events/seasonevent/SeasonEventVisualSettings.h"
#include "foundation/preferences/CustomPreferenceStore.h"
#include "gameflow/proposal/rewards/CurrencyReward.h"
#include "gameflow/proposal/rewards/ShooterSkinReward.h"
#include "gameflow/proposal/rewards/WeaponSkinReward.h"
#include "pets/rewards/PetSkinReward.h"
#include "pets/service/IPetsService.h"
#include "pets/tutorial/PetsTutorialController.h"
#include "platform/Platform.h"
#include "support/RecordingStore.h"
#include "ui/MenuFixture.h"

namespace Inkvale {
namespace {

using enum SeasonEventRewardType;
using State = SeasonEventCellState;

/// The built-in season, started on a returning player who has just finished enough levels.
class SeasonEventTest : public MenuFixture {
protected:
    // Sets 25 finished levels, the least number that lets the season start, and asks for the start
    // at once, without waiting for the menu to do it.
    void Start(const std::string& options = {}) {
        BootMenu(options);
        SetFinishedLevels(25);
        Season().AttemptStartProposal();
        ASSERT_TRUE(Season().IsActive());
    }

    // Looked up at each call, so it finds the current controller also after a test has booted the
    // game again.
    static SeasonEventProposeController& Season() { return *EventLookups::Season(*Game().ProposalService()); }
    static void Earn(float points) { Balances().AddCurrency(CurrencyType::SeasonEventPoints, points); }
    static float Points() { return Balances().GetEarnedCurrency(CurrencyType::SeasonEventPoints); }
    // A row without a saved record gives an empty queue, the same as a row whose openings have all
    // been played.
    static std::vector<int> Queue(SeasonEventRewardType row) {
        return Season()
            .GetClaimRewardData(row)
            .value_or(SeasonEventProposeController::SaveRewardData{})
            .rewardsToAnimateOpen;
    }
    // Marks the rewards one after another from the first, the order in which each one frees the
    // next.
    static void ClaimAll(SeasonEventRewardType row) {
        for (int index = 0; index < std::ssize(Season().GetGeneratedReward(row)); ++index)
            Season().MarkRewardReceived(row, index);
    }
};

TEST_F(SeasonEventTest, AStartDrawsTheRowsClearsThePointsAndQueuesTheFirstLevel) {
    BootMenu();
    // These points come before any season, so that the start has something to clear.
    Earn(40);
    // One level short of the 25 needed, so the first attempt must change nothing.
    SetFinishedLevels(24);
    Season().AttemptStartProposal();
    EXPECT_FALSE(Season().IsActive());
    SetFinishedLevels(25);
    Season().AttemptStartProposal();
    ASSERT_TRUE(Season().IsActive());

    EXPECT_EQ(Points(), 0.0f);
    EXPECT_EQ(Season().ShowsCount(), 1);
    EXPECT_TRUE(Season().ShouldShowPreviewScreen());
    EXPECT_EQ(Season().GetGeneratedReward(Simple).size(), 10u);
    EXPECT_EQ(Season().GetGeneratedReward(Pass).size(), 10u);
    // Twelve levels are the ten of the rows, the prize and the bonus. Counted from 0, the row
    // levels are 0 to 9, the prize is 10 and the bonus 11.
    EXPECT_EQ(Season().MaxLevel(), 12);
    EXPECT_EQ(Season().MaxLevelIndexWithoutBonus(), 10);
    EXPECT_EQ(Season().MaxLevelIndexWithoutMainAndBonus(), 9);
    // The first level has the threshold 0, so it is reached with no points at all.
    EXPECT_EQ(Queue(Simple), std::vector<int>{0});
    EXPECT_EQ(Queue(Pass), std::vector<int>{0});
    EXPECT_TRUE(Queue(Main).empty());
    EXPECT_TRUE(Season().ShouldPlayTutorialAnimation());
    // Queued for its opening, a reached cell still shows as not reached.
    EXPECT_EQ(Season().DefineElementInitialState(Simple, 0), State::NotReached);
    // Empties the queues; from here on the reached cells show their real state.
    Season().MarkAllReachedRewardAnimated();
    EXPECT_EQ(Season().DefineElementInitialState(Simple, 0), State::ReadyToClaim);
    EXPECT_EQ(Season().DefineElementInitialState(Pass, 0), State::CanClaimForAds);
    // Compares the saved text letter for letter, under a key that ends in the row's name. A
    // changed field name or order would leave existing saves unreadable, and shows here.
    EXPECT_EQ(CustomPreferenceStore::GetString("season_event_reward_save_dataSimple"),
              R"({"receivedRewards":[false,false,false,false,false,false,false,false,false,false],)"
              R"("wasAnimatedOnce":true,"rewardsToAnimateOpen":[]})");
}

TEST_F(SeasonEventTest, ThePointsReachALevelAtItsThresholdAndTheBonusOnlyAfterThePrize) {
    Start();
    // Pairs lie on both sides of a threshold: 5.9 is still level 0 and 6 is level 1. At 105 and
    // beyond the level stays 10, because the prize has not been claimed.
    const struct {
        float points;
        int reach;
    } steps[] = {{0, 0}, {5.9f, 0}, {6, 1}, {11, 1}, {12, 2}, {89, 9}, {90, 10}, {104, 10}, {105, 10}, {500, 10}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.points);
        EXPECT_EQ(Season().LevelReachIndex(step.points), step.reach);
    }
    Season().MarkMainRewardReceived();
    EXPECT_EQ(Season().LevelReachIndex(104), 10);
    // The same 105 points that gave level 10 above give 11 now; only the claim of the prize has
    // changed.
    EXPECT_EQ(Season().LevelReachIndex(105), 11);
    EXPECT_EQ(Season().LevelReachIndex(500), 11);
    EXPECT_EQ(Season().LevelMinMaxPoints(0), std::make_pair(0, 6));
    // The last level has no next threshold, so its lower and upper bounds are the same.
    EXPECT_EQ(Season().LevelMinMaxPoints(11), std::make_pair(105, 105));
}

TEST_F(SeasonEventTest, AGainQueuesEveryLevelItCrossesInItsRows) {
    Start();
    // 30 lies between the thresholds 27 and 36, so the level goes from 0 to 4. The new levels join
    // the 0 that the start queued and nobody has animated yet.
    Earn(30);
    EXPECT_EQ(Queue(Simple), (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(Queue(Pass), (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_TRUE(Queue(Main).empty());
    Season().MarkAllReachedRewardAnimated();

    // To the prize in one go: the prize's row from its own level on, the bonus's not while the prize waits.
    Earn(70);
    // 30 + 70 = 100 is past the prize's 90 and short of the bonus's 105. The levels 5 to 10 are
    // new, and the prize's level is queued in this row as well as in its own.
    EXPECT_EQ(Queue(Simple), (std::vector<int>{5, 6, 7, 8, 9, 10}));
    // The queue holds the level's index in the whole season, 10, not the prize's index 0 within
    // its row.
    EXPECT_EQ(Queue(Main), std::vector<int>{10});
    EXPECT_TRUE(Queue(Bonus).empty());
    Season().MarkAllReachedRewardAnimated();
    Season().MarkMainRewardReceived();
    // 105 points, exactly the bonus's threshold, with the prize now claimed.
    Earn(5);
    EXPECT_EQ(Queue(Bonus), std::vector<int>{11});

    // Other currencies, and points outside an event, queue nothing.
    Season().MarkAllReachedRewardAnimated();
    Balances().AddCurrency(CurrencyType::Simple, 500);
    EXPECT_TRUE(Queue(Simple).empty());
}

TEST_F(SeasonEventTest, ARewardWaitsForTheOneBeforeItThePrizeForThePassAndTheBonusForThePrize) {
    Start();
    // More than the highest threshold, so the states below differ by claims and not by points.
    Earn(200);
    Season().MarkAllReachedRewardAnimated();
    EXPECT_EQ(Season().DefineElementInitialState(Pass, 3), State::ReachedCanNotClaimForAds);
    EXPECT_EQ(Season().DefineElementInitialState(Simple, 1), State::ReachedCanNotClaim);
    EXPECT_EQ(Season().DefineElementInitialState(Main, 0), State::ReachedCanNotClaimForAds);
    // Claiming the third reward alone frees the fourth, though the first two are still unclaimed:
    // a reward looks at the one just before it.
    Season().MarkRewardReceived(Pass, 2);
    EXPECT_EQ(Season().DefineElementInitialState(Pass, 3), State::CanClaimForAds);
    EXPECT_EQ(Season().DefineElementInitialState(Pass, 2), State::Claimed);

    ClaimAll(Pass);
    EXPECT_EQ(Season().DefineElementInitialState(Main, 0), State::CanClaimForAds);
    // 200 points are enough for the bonus, but the level stops at the prize until that is claimed,
    // so the bonus reads as not reached and not as locked.
    EXPECT_EQ(Season().DefineElementInitialState(Bonus, 0), State::NotReached);
    Season().MarkMainRewardReceived();
    EXPECT_EQ(Season().DefineElementInitialState(Main, 0), State::Claimed);
    EXPECT_EQ(Season().DefineElementInitialState(Bonus, 0), State::ReadyToClaim);
    // The prize completes the task; the free row and the bonus are still unclaimed here.
    EXPECT_TRUE(Season().IsCurrentLiveOpsTaskCompleted());
}

TEST_F(SeasonEventTest, OldRulesLockNothing) {
    Start();
    // Set while the season already runs, and it still takes effect on the states asked for below.
    CustomPreferenceStore::SetBool("was_old_season_event_active_on_start", true);
    Earn(200);
    Season().MarkAllReachedRewardAnimated();
    // No pass reward has been claimed, yet the fourth is open, where the rules of the test above
    // would lock it.
    EXPECT_EQ(Season().DefineElementInitialState(Pass, 3), State::CanClaimForAds);
    EXPECT_EQ(Season().DefineElementInitialState(Main, 0), State::CanClaimForAds);
}

TEST_F(SeasonEventTest, AFormerVersionsSeasonIsRestoredInTheCommitThatForgetsItsStartCount) {
    Start();
    // A save of the former version kept the count of finished levels at its season's start.
    const std::string countKey = "season_event_finished_levels_count_on_start";
    CustomPreferenceStore::SetInt(countKey, 20);

    // The next start's season, on a store that keeps what each of its commits left on the disk.
    RecordingInPlace store;
    {
        // Building the controller is what runs the restore. The inner scope destroys it before the
        // recording stops, so anything it writes on its way out is recorded too.
        const SeasonEventProposeController season(&Season().Settings(), &Season().VisualSettings(),
                                                  Game().AbTestService(), Game().ShopService(),
                                                  Game().CommonStatisticService(), Game().PlayerStatisticService());
    }
    store.Stop();

    // With no commits the loop below would check nothing, and back() on an empty list is
    // undefined.
    ASSERT_FALSE(store->commits.empty()) << "the restore commits";
    // A kill after any commit finds the count still there and no points, or the points without the count.
    const std::string pointsKey = PlayerCurrencyData::GetSavedPrefsKey(CurrencyType::SeasonEventPoints);
    for (const PreferenceStore::Values& commit : store->commits) {
        const auto points = commit.find(pointsKey);
        const bool hasPoints = points != commit.end() && std::get<double>(points->second) > 0;
        // Unequal flags mean that exactly one of the two is there. With both, a start after a kill
        // would restore the points a second time; with neither, they would be lost.
        EXPECT_NE(commit.contains(countKey), hasPoints);
    }
    // The last commit already holds the live value, so the restored points do not wait for some
    // later save.
    EXPECT_EQ(store->commits.back().at(pointsKey), *store->Find(pointsKey));
}

TEST_F(SeasonEventTest, TheBonusIsWonAgainWithTheSamePointsOnceMore) {
    Start();
    // Without the claimed prize, 110 points would stop at level 10 and the bonus could not be won.
    Season().MarkMainRewardReceived();
    Earn(110);
    ASSERT_EQ(Season().LevelReachIndex(), 11);
    Season().MarkBonusRewardReceived();
    // The bonus takes back the 15 points between the thresholds 90 and 105, so 110 becomes 95.
    // That is level 10 again, and another 15 points win the bonus once more.
    EXPECT_EQ(Points(), 95.0f);
    EXPECT_EQ(Season().LevelReachIndex(), 10);
    EXPECT_EQ(Season().PointsCountOnPreviousShow, 105.0f);
    EXPECT_FALSE(Season().IsRewardClaimed(Bonus, 0));
    // Asking a claimed bonus's state clears its claim.
    Earn(15);
    Season().MarkAllReachedRewardAnimated();
    Season().MarkRewardReceived(Bonus, 0);
    Season().DefineElementInitialState(Bonus, 0);
    EXPECT_FALSE(Season().IsRewardClaimed(Bonus, 0));
}

TEST_F(SeasonEventTest, AnOwnedSkinShowsItsStandInUnlessItWasClaimedFromThatCell) {
    Start();
    // The pass row's third reward is a weapon skin, and its seventh a gem offer that must stay as it is.
    const auto* weapon = dynamic_cast<const WeaponSkinReward*>(Season().GetGeneratedReward(Pass)[2].get());
    ASSERT_TRUE(weapon);
    const WeaponSkinType skin = weapon->skinType;
    // It is the first skin that the player owns; a claim of another row's first reward does not keep it.
    Season().MarkRewardReceived(Simple, 0);
    Shops().WeaponSkins()->Open(skin, "test");
    const auto& standIn = Season().Settings().skinsReplaceReward;
    EXPECT_EQ(Season().GetGeneratedReward(Pass)[2], standIn);

    // Claimed from its own cell, the skin keeps its look when the player comes to own it.
    const auto* outfit = Season().GetGeneratedReward(Pass)[5].get();
    ASSERT_EQ(outfit->Type(), RewardType::ShooterSkin);
    // The assert on the type makes this unchecked cast valid.
    const ShooterSkinType outfitSkin = static_cast<const ShooterSkinReward*>(outfit)->skinType;
    Season().MarkRewardReceived(Pass, 5);
    Shops().ShooterSkins()->Open(outfitSkin, "test");
    EXPECT_NE(Season().GetGeneratedReward(Pass)[5], standIn);
    EXPECT_EQ(Season().GetGeneratedReward(Pass)[5]->Type(), RewardType::ShooterSkin);

    // Dice and hammers show as gems, ten and six a piece, while their features cannot be shown.
    const struct {
        // A cell by row and index, the currency and amount the settings give it, and the gems it
        // shows in their place: 2 bones at ten make 20, 3 hammers at six make 18.
        SeasonEventRewardType row;
        int index;
        CurrencyType stored;
        float value;
        float gems;
    } hidden[] = {{Simple, 6, CurrencyType::RollBones, 2, 20}, {Pass, 4, CurrencyType::MansionHammers, 3, 18}};
    for (const auto& entry : hidden) {
        SCOPED_TRACE(EnumName(entry.stored));
        const auto* shown =
            dynamic_cast<const CurrencyReward*>(Season().GetGeneratedReward(entry.row)[entry.index].get());
        ASSERT_TRUE(shown);
        // Either answer is accepted, but currency and amount must then both follow it.
        const bool isShown = CurrencyTypeExtensions::IsAvailableForShow(entry.stored);
        EXPECT_EQ(shown->currencyType, isShown ? entry.stored : CurrencyType::Premium);
        EXPECT_EQ(shown->value, isShown ? entry.value : entry.gems);
    }
}

TEST_F(SeasonEventTest, AShortClaimRecordIsFilledUpAtStartUpAndTheNextEventTakesTheNextSet) {
    Start();
    Season().MarkRewardReceived(Simple, 0);
    // One flag where the row has ten rewards, written behind the running controller's back, so
    // that the next boot reads it.
    CustomPreferenceStore::SetString("season_event_reward_save_dataPass", R"({"receivedRewards":[true]})");
    // The mansion and the dice board, due at these levels too, are left out of the menu's turns.
    BootMenu("--pref sessions_count=4 --ab isMonopolyAvailable=false --pref mansion_forceshow=1");
    const auto pass = Season().GetClaimRewardData(Pass);
    ASSERT_TRUE(pass);
    EXPECT_EQ(pass->receivedRewards.size(), 10u);
    // The filling up adds the nine missing flags and keeps the claim that was there.
    EXPECT_TRUE(pass->receivedRewards[0]);
    EXPECT_TRUE(Season().IsRewardClaimed(Simple, 0));

    // The end keeps points and claims; the next start replaces them.
    Earn(9);
    // 172800 seconds are two days, enough to end the season; the short wait lets the game notice
    // the moved clock.
    Run("clock 172800\nwait 1.5");
    EXPECT_FALSE(Season().IsActive());
    EXPECT_TRUE(CustomPreferenceStore::HasKey("season_event_reload_timer_keyfinish_time_key_"));
    EXPECT_EQ(Points(), 9.0f);
    EXPECT_TRUE(Season().IsRewardClaimed(Simple, 0));
    // Two more days outlast the pause between seasons.
    Run("clock 172800\nwait 1.5");
    ASSERT_TRUE(Season().IsActive());
    EXPECT_EQ(Season().ShowsCount(), 2);
    EXPECT_EQ(Points(), 0.0f);
    EXPECT_FALSE(Season().IsRewardClaimed(Simple, 0));
    // The second season's prize is a pet skin from the next reward set; a reward of another type
    // would give null and stop at the assert.
    const auto* prize = dynamic_cast<const PetSkinReward*>(Season().GetGeneratedReward(Main)[0].get());
    ASSERT_TRUE(prize);
    EXPECT_EQ(prize->skinType, PetSkinType::SmallDragon);
    EXPECT_EQ(Season().PetMainRewardType(), PetSkinType::SmallDragon);
}

TEST_F(SeasonEventTest, TheSwitchKeepsTheEventFromEverStarting) {
    BootMenu("--pref ua_ab_test_mechanic_SeasonEventProposeController=1");
    // Well past the 25 levels, so it is the switch alone that holds the event back.
    SetFinishedLevels(30);
    Season().AttemptStartProposal();
    // A day passes as well, so neither the direct attempt nor the running game may have started
    // it.
    Run("clock 86400\nwait 1.5");
    EXPECT_FALSE(Season().IsActive());
    EXPECT_EQ(Season().ShowsCount(), 0);
}

TEST_F(SeasonEventTest, TheSettingsTurnStepsIntoThresholdsAndFallBackOnAWrongVariant) {
    BootMenu();
    const SeasonEventSettings& settings = Season().Settings();
    // Running totals of the steps between levels: three of 6, four of 9, three of 12 and one of
    // 15, which add up to 18, 54, 90 and 105.
    EXPECT_EQ(settings.GetPointsPerStepVariant(0), (std::vector<int>{0, 6, 12, 18, 27, 36, 45, 54, 66, 78, 90, 105}));
    // A variant below the range or beyond it is read as variant 0.
    EXPECT_EQ(settings.GetPointsPerStepVariant(-1), settings.GetPointsPerStepVariant(0));
    EXPECT_EQ(settings.GetPointsPerStepVariant(7), settings.GetPointsPerStepVariant(0));
    // The first three events follow the sequence; later ones draw a set that still offers a skin to win.
    EXPECT_EQ(&settings.GetRewardsData(0, 0), &settings.abTestRewardData[0].rewardData[0]);
    EXPECT_EQ(&settings.GetRewardsData(2, 0), &settings.abTestRewardData[0].rewardData[2]);
    // The draw is random, so it is repeated twenty times; the first set must not come up once.
    for (int draw = 0; draw < 20; ++draw)
        EXPECT_NE(&settings.GetRewardsData(3, 0), &settings.abTestRewardData[0].rewardData[0]);
    const SeasonEventVisualSettings& visual = Season().VisualSettings();
    // Level 5 opens a new stage, so level 4 still has the first stage's sprite and level 9 has the
    // second's.
    EXPECT_TRUE(visual.FindIfLevelElementNextStage(5));
    EXPECT_FALSE(visual.FindIfLevelElementNextStage(4));
    EXPECT_EQ(visual.FindLevelElementSprite(4), visual.uiLevelElementsData[0].sprite.Get());
    EXPECT_EQ(visual.FindLevelElementSprite(9), visual.uiLevelElementsData[1].sprite.Get());
}

TEST_F(SeasonEventTest, TheTrialPetComesTwoLevelsBeforeTheSeasonOpens) {
    BootMenu("--ab petsServiceSettings.tutorialType=LeagueSeasonEventTeaser");
    PetsTutorialController& lessons = *Game().PetsService()->TutorialController();
    // The lesson is due at exactly 23 finished levels, two before the season's 25; the counts on
    // either side must give none.
    const struct {
        int finished;
        TutorialType lesson;
    } steps[] = {{22, TutorialType::None}, {23, TutorialType::PetSeasonEventTrial}, {24, TutorialType::None}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.finished);
        SetFinishedLevels(step.finished);
        EXPECT_EQ(lessons.NextAllowedTutorialType(), step.lesson);
    }
}

}  // namespace
}  // namespace Inkvale
