/*
 * Checks the league from a single rival's pacing up to whole periods that start, end, pay and are
 * shown. Some tests call BootMenu and work on settings, rivals and reward rows that they build
 * themselves; others boot a game with a running league, move its clock with driver commands and
 * read the result from the balances, the stored preferences and the leader board. Booting again
 * within a test acts as a restart on the same saves, so what the second game knows has come from
 * the store, and references into the first game must not be used after it.
 */
#include <set>

#include <gtest/gtest.h>

#include "core/keys/PrefsKeys.h"
#include "core/player/PlayerCurrencyData.h"
#include "core/player/PlayerLiveOpsLeagueData.h"
#include "core/rewards/RewardDataSerialization.h"
#include "engine/base/Fields.h"
#include "events/EventLookups.h"
#include "events/happyhours/HappyHoursLeagueProposeController.h"
#include "events/league/BotController.h"
#include "events/league/BotSettings.h"
#include "events/league/ChestSettings.h"
#include "events/league/LeagueIntermediateRewardController.h"
#include "events/league/LeagueLeaderBoard.h"
#include "events/league/LeagueLinks.h"
#include "events/league/LeagueProposeController.h"
#include "events/league/LeagueRewardController.h"
#include "events/league/LeagueRewardSettings.h"
#include "events/league/LeagueUnseenRewards.h"
#include "gameflow/proposal/IProposalService.h"
#include "gameflow/proposal/rewards/ChestReward.h"
#include "gameflow/proposal/rewards/CurrencyReward.h"
#include "gameflow/proposal/rewards/ShooterSkinReward.h"
#include "levels/environment/LevelProgressObserver.h"
#include "pets/service/IPetsService.h"
#include "pets/tutorial/PetsTutorialController.h"
#include "presentation/screens/UiScreenManager.h"
#include "presentation/tutorial/TutorialManager.h"
#include "ui/MenuFixture.h"
#include "ui/level/rewards/multiple/MultipleRewardScreen.h"

namespace Inkvale {
namespace {

/// A league that started at launch: seven levels are finished, as the league asks by default. The game starts as on a
/// first launch, in a level, so that the menu claims nothing on its own.
class LeagueTest : public MenuFixture {
protected:
    // Options go after the defaults, so a test can add, say, "--offline --clock
    // 2026-01-08T11:00:00Z". The first call in a test starts the period; a later one finds the
    // league as the store left it.
    void BootLeague(const std::string& options = {}) {
        Boot("--pref sessions_count=0 --pref unique_levels_countDraw=7 --ab isBoltreachSpinOffAvailable=false " +
             options);
        Run("wait 2");
    }

    // Asks for the board on every call instead of keeping it, so a use after a second boot reaches
    // the new game's board.
    static LeagueLeaderBoard& Board() { return *League().LeaderBoard(); }
    // Counts from 0: with twenty rivals the first place is 0 and the last is 20.
    static int Place() { return Board().CurrentPlayerPosition(); }

    static void GiveSkulls(float count) { Balances().AddCurrency(CurrencyType::Skulls, count); }

    /// All that the player holds but skulls, in which a place pays.
    static float PaidBalances() {
        // Adds unlike currencies into one number, which is enough to tell that something was paid
        // or that nothing was, but not what. Skulls are left out because the tests hand them out
        // themselves and they go when a period ends.
        float sum = 0;
        for (const CurrencyType type : PlayerCurrencyData::PlayerTypes)
            sum += type == CurrencyType::Skulls ? 0 : Balances().GetEarnedCurrency(type);
        return sum;
    }
};

// A cycle of 60 seconds and no random spread make a rival's gain exact: at 10 points per cycle,
// 120 seconds are worth 20.
std::shared_ptr<BotSettings> PlainPacing() {
    auto settings = Make<BotSettings>();
    settings->cycleTimeSec = 60;
    settings->randomSigma = 0.0f;
    return settings;
}

// Puts the last count in the past instead of waiting, so the next update owes the rival its score
// for that time. With PlainPacing, 300 seconds make 5 cycles of 10 points, so 50.
std::shared_ptr<BotLiveOpsLeagueData> Rival(float skulls, int secondsSinceLastCount) {
    auto rival = Make<BotLiveOpsLeagueData>("rival", "Rival", ShooterSkinType::Archer, BotType::Medium, nullptr);
    rival->SetSkullsCount(skulls);
    rival->ReceivedScorePerTime = 10.0f;
    rival->SetLastWorkDay(DateTime::Now().AddSeconds(-secondsSinceLastCount));
    return rival;
}

using LeagueRivalsTest = MenuFixture;
using LeagueTrialTest = MenuFixture;

TEST_F(LeagueTrialTest, TheTrialPetComesTwoLevelsBeforeTheLeagueOpensAndItsPreviewFollowsInTheMenu) {
    BootMenu("--ab petsServiceSettings.tutorialType=LeagueSeasonEventTeaser");
    PetsTutorialController& lessons = *Game().PetsService()->TutorialController();
    // The steps below rest on this number: two levels before 7 puts the trial at 5. Should the
    // setting move, the test stops here.
    ASSERT_EQ(EventLookups::League(*Game().ProposalService())->MinLevelForLiveOps(), 7);
    // The lesson belongs to one level count: at 4 it is not due yet, and at 6 it has passed,
    // although it was never completed.
    const struct {
        int finished;
        TutorialType lesson;
    } steps[] = {{4, TutorialType::None}, {5, TutorialType::PetLeagueTrial}, {6, TutorialType::None}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.finished);
        SetFinishedLevels(step.finished);
        EXPECT_EQ(lessons.NextAllowedTutorialType(), step.lesson);
    }
    // Still at 6 levels with the trial undone: the menu's preview waits for the completed trial,
    // so nothing is offered.
    EXPECT_EQ(lessons.NextAllowedTutorialTypeMenu(), TutorialType::None);
    TutorialManager::CompleteTutorial(TutorialType::PetLeagueTrial);
    SetFinishedLevels(5);
    EXPECT_EQ(lessons.NextAllowedTutorialType(), TutorialType::None);
    EXPECT_EQ(lessons.NextAllowedTutorialTypeMenu(), TutorialType::PetLeagueMenu);
}

TEST_F(LeagueTrialTest, WhenTheLeagueAndTheSeasonOpenTogetherTheLeaguesTrialComesFirstAndTheSeasonsAfterIt) {
    // Both events open at level 7, so both trials fall due at 5 finished levels. One lesson is
    // offered at a time, and completing it brings up the next without another level being played.
    BootMenu("--ab petsServiceSettings.tutorialType=LeagueSeasonEventTeaser --ab minLevelForSeasonEvent=7");
    PetsTutorialController& lessons = *Game().PetsService()->TutorialController();
    SetFinishedLevels(5);
    EXPECT_EQ(lessons.NextAllowedTutorialType(), TutorialType::PetLeagueTrial);
    TutorialManager::CompleteTutorial(TutorialType::PetLeagueTrial);
    EXPECT_EQ(lessons.NextAllowedTutorialType(), TutorialType::PetSeasonEventTrial);
    TutorialManager::CompleteTutorial(TutorialType::PetSeasonEventTrial);
    EXPECT_EQ(lessons.NextAllowedTutorialType(), TutorialType::None);
}

TEST_F(LeagueTrialTest, NoTrialPetComesWithTheBuiltInLessons) {
    BootMenu();
    SetFinishedLevels(5);
    EXPECT_EQ(Game().PetsService()->TutorialController()->NextAllowedTutorialType(), TutorialType::None);
}

TEST_F(LeagueRivalsTest, ARivalGainsByTheTimeSinceItsLastCountCappedAtTwiceThePlayer) {
    BootMenu();
    const auto settings = PlainPacing();
    // 120 seconds owe 2 cycles of 10, times the multiplier. {2, 15}: 40 owed, cut to 2 * 15 = 30.
    // {1, 5}: 20 owed, cut to 10. A player at 0 sets no cap, or the first two cases would gain
    // nothing. The cap is on the gain and not on the total, which starts at 100.
    const struct {
        float multiplier;
        float player;
        float gain;
    } cases[] = {{1, 0, 20}, {2, 0, 40}, {2, 15, 30}, {1, 5, 10}};
    for (const auto& step : cases) {
        SCOPED_TRACE(testing::Message() << step.multiplier << " " << step.player);
        const auto rival = Rival(100, 120);
        rival->UpdateOnlineSkulls(step.multiplier, step.player, *settings);
        EXPECT_FLOAT_EQ(rival->SkullsCount(), 100 + step.gain);
        // The time is spent: right after, nothing more is owed.
        rival->UpdateOnlineSkulls(step.multiplier, step.player, *settings);
        EXPECT_FLOAT_EQ(rival->SkullsCount(), 100 + step.gain);
    }
}

TEST_F(LeagueRivalsTest, ARivalTooFarAheadWaitsUntilThePlayerComesCloseAndNeverCountsTheWait) {
    BootMenu();
    const auto settings = PlainPacing();
    const auto rival = Rival(1, 120);
    // Two thresholds keep the rival from flipping back and forth: it stops when its lead passes 40
    // and goes on when the lead has shrunk below 10. Between them it keeps its state, so a lead of
    // 21 leaves it moving at first and waiting later.
    rival->BlokSkullCount = 40;
    rival->UnblokSkullCount = 10;
    rival->UpdateOnlineSkulls(1, 0, *settings);  // 1 + 20 = 21 over a player at 0: not yet
    EXPECT_FALSE(rival->IsBloked());
    // Another 2 cycles: 21 + 20 = 41. The gain that carries it over the threshold is still
    // counted, and it waits from then on.
    rival->SetLastWorkDay(DateTime::Now().AddSeconds(-120));
    rival->UpdateOnlineSkulls(1, 0, *settings);  // a lead of 41
    EXPECT_TRUE(rival->IsBloked());

    // Ten minutes would be worth 100 points, and none are added. The last count still moves to
    // now; if it did not, the whole wait would be paid at the release.
    rival->SetLastWorkDay(DateTime::Now().AddSeconds(-600));
    rival->UpdateOnlineSkulls(1, 20, *settings);  // 21 apart: still waiting, and its clock restarts
    EXPECT_FLOAT_EQ(rival->SkullsCount(), 41);
    EXPECT_TRUE(rival->IsBloked());
    EXPECT_LT((DateTime::Now() - rival->LastWorkDay()).TotalSeconds(), 1);

    // Released and counted in one call: 41 - 35 = 6 ends the wait, then the minute since the last
    // count adds 10, which makes 51.
    rival->SetLastWorkDay(DateTime::Now().AddSeconds(-60));
    rival->UpdateOnlineSkulls(1, 35, *settings);  // 6 apart: it counts only the last minute
    EXPECT_FALSE(rival->IsBloked());
    EXPECT_FLOAT_EQ(rival->SkullsCount(), 51);
}

TEST_F(LeagueRivalsTest, ALongAbsenceGivesARivalABoundedCatchUp) {
    BootMenu();
    const auto settings = PlainPacing();
    // The catch-up is drawn at random, so one try could land in range by luck; twenty make a wrong
    // bound likely to show.
    for (int attempt = 0; attempt < 20; ++attempt) {
        const auto rival = Rival(0, 1500);  // 250 owed
        // The 250 owed exceed the maximum, so the gain becomes a draw from 70 up to, but not
        // including, 100.
        rival->OfflineSkullsMin = 70;
        rival->OfflineSkullsMax = 100;
        rival->UpdateOfflineSkulls(1, 0, *settings);
        EXPECT_GE(rival->SkullsCount(), 70);
        EXPECT_LT(rival->SkullsCount(), 100);
    }
    const auto near = Rival(0, 300);  // 50 owed: kept as it is
    near->OfflineSkullsMax = 100;
    near->UpdateOfflineSkulls(1, 0, *settings);
    EXPECT_FLOAT_EQ(near->SkullsCount(), 50);
}

TEST_F(LeagueRivalsTest, NamesAreNotRepeatedAndRunOutAsNone) {
    BootMenu();
    auto settings = Make<BotSettings>();
    // Lines are trimmed, blank ones dropped, and a repeated name is kept once, at its first place.
    settings->NicknameDataSetter("Ada\n\n  Bo \nAda\nCy\n");
    EXPECT_EQ(settings->Nicknames(), (std::vector<std::string>{"Ada", "Bo", "Cy"}));
    // The argument lists the names already taken. Leaving a single one free makes the random pick
    // certain; with none free the answer is an empty string and not a repeat.
    EXPECT_EQ(settings->RandomNickname({"Ada", "Cy"}), "Bo");
    EXPECT_EQ(settings->RandomNickname({"Ada", "Bo", "Cy"}), "");
    EXPECT_FLOAT_EQ(settings->GetDifficultyFactor(BotType::Ultra), 1.0f);
}

// The type is a parameter, so despite its name this also makes Premium and MansionHammers rewards.
std::shared_ptr<CurrencyReward> Coins(CurrencyType type, float value) {
    auto reward = Make<CurrencyReward>();
    reward->currencyType = type;
    reward->value = value;
    reward->weight = 10;
    return reward;
}

TEST_F(LeagueRivalsTest, AChestWhoseSkinsAreAllOwnedGivesTheFallbackAndItsCurrencies) {
    BootMenu("--pref dev_mansion_enabled=0");
    auto pool = Make<ChestSkinsRewardSettings>();
    auto owned = Make<ShooterSkinReward>();
    owned->skinType = Player().CurrentSkin();
    owned->weight = 10;
    pool->shooterSkinRewards.push_back(owned);
    ChestData chest;
    // Three kinds are asked for and two come out: the skin, already owned, turns into the fallback
    // of 100 Premium, the coins come as they are, and the hammers are left out.
    chest.chestRewardMask = static_cast<ChestRewardType>(static_cast<int>(ChestRewardType::ShooterSkin) |
                                                         static_cast<int>(ChestRewardType::SoftCurrency) |
                                                         static_cast<int>(ChestRewardType::MansionHammers));
    chest.softCurrencyRewards = {Coins(CurrencyType::Simple, 150)};
    chest.mansionHammersCurrencyRewards = {Coins(CurrencyType::MansionHammers, 3)};
    chest.chestSkinsRewardData = pool.get();
    const RewardList contents = chest.RandomChestRewards();
    ASSERT_EQ(contents.size(), 2u);  // no mansion, so no hammers
    const auto* fallback = dynamic_cast<const CurrencyReward*>(contents[0].get());
    ASSERT_NE(fallback, nullptr);
    EXPECT_EQ(fallback->currencyType, CurrencyType::Premium);
    EXPECT_FLOAT_EQ(fallback->value, 100);
    // Compares addresses: the chest hands out the configured reward object itself, not a copy.
    EXPECT_EQ(contents[1].get(), chest.softCurrencyRewards[0].get());

    // A chest of the game's own content pays what it rolled, once, when opened.
    const float coins = Balances().GetEarnedCurrency(CurrencyType::Simple);
    auto wooden = Make<ChestReward>();
    wooden->chestType = ChestType::Wooden;
    wooden->Open();
    ASSERT_TRUE(wooden->ContainedRewards().has_value());
    ASSERT_EQ(wooden->ContainedRewards()->size(), 1u);
    // The checks take the amount from the reward that was rolled instead of expecting a fixed
    // number. It has to be Simple currency too, or the balance would not match.
    const auto* paid = dynamic_cast<const CurrencyReward*>(wooden->ContainedRewards()->front().get());
    ASSERT_NE(paid, nullptr);
    EXPECT_FLOAT_EQ(Balances().GetEarnedCurrency(CurrencyType::Simple), coins + paid->value);
    // Apply after Open must not pay again, so the balance stays where the one payment left it.
    wooden->Apply();
    EXPECT_FLOAT_EQ(Balances().GetEarnedCurrency(CurrencyType::Simple), coins + paid->value);
}

TEST_F(LeagueRivalsTest, ARowPaysTheMustHaveRewardItHoldsAndOnlyWhatIsStillAvailable) {
    BootMenu();
    auto owned = Make<ShooterSkinReward>();
    owned->skinType = Player().CurrentSkin();
    LeagueRewardData row;
    // A group gives at most one reward here. The third stays empty and adds nothing, which is why
    // three groups pay two rewards.
    row.mixedRewards.resize(3);
    const auto hold = [](std::shared_ptr<RewardData> reward) {
        RewardDataInspectorSerialization holder;
        // The type has to be read before the move below, which leaves reward empty.
        holder.rewardType = reward->Type();
        holder.SetRewardData(std::move(reward));
        return holder;
    };
    auto premium = Coins(CurrencyType::Premium, 50);
    auto simple = Coins(CurrencyType::Simple, 200);
    row.mixedRewards[0].rewards = {hold(owned), hold(premium)};
    row.mixedRewards[1].rewards = {hold(simple), hold(Coins(CurrencyType::Simple, 300))};
    // The second group holds 200 and 300 coins; naming the 200 as a must-have settles which one is
    // paid.
    const RewardList paid = row.GenerateRewards({simple});
    ASSERT_EQ(paid.size(), 2u);
    EXPECT_TRUE(paid[0]->IsEqualsReward(premium.get()));  // the owned outfit gives way to its companion
    EXPECT_TRUE(paid[1]->IsEqualsReward(simple.get()));
    // A must-have outfit that is owned is chosen and then dropped: its group pays nothing.
    EXPECT_EQ(row.GenerateRewards({owned}).size(), 1u);

    // The groups are still filled: the row's type alone makes it pay nothing.
    row.leagueRewardType = LeagueRewardType::LegacyChest;
    EXPECT_TRUE(row.GenerateRewards().empty());
}

TEST_F(LeagueRivalsTest, SortingOrdersLeaguesDownAndPlacesUpAndRecountsTheirStarts) {
    BootMenu();
    auto table = Make<LeagueRewardSettings>();
    // The rows come in mixed order and all claim to begin at 77. SortCollection has to overwrite
    // that: a row begins at 0 if it is the first of its league, otherwise one past the end of the
    // row before it. Wooden rows ending at 2 and 5 become 0 to 2 and 3 to 5.
    for (const auto& [league, end] : {std::pair(LeagueType::Wooden, 5), std::pair(LeagueType::Gold, 9),
                                      std::pair(LeagueType::Wooden, 2), std::pair(LeagueType::Gold, 0)}) {
        LeagueFinishRewardData row;
        row.leagueType = league;
        row.leaderBoardBeginPosition = 77;
        row.leaderBoardEndPosition = end;
        table->leagueRewards.push_back(row);
    }
    table->SortCollection();
    const std::vector<std::tuple<LeagueType, int, int>> expected{
        {LeagueType::Gold, 0, 0}, {LeagueType::Gold, 1, 9}, {LeagueType::Wooden, 0, 2}, {LeagueType::Wooden, 3, 5}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const auto& row = table->leagueRewards[i];
        EXPECT_EQ(std::tuple(row.leagueType, row.leaderBoardBeginPosition, row.leaderBoardEndPosition), expected[i]);
    }
    // Place 4 falls within 3 to 5, the last row; 6 lies past the Wooden rows, and the answer is
    // null rather than the nearest row.
    EXPECT_EQ(table->FindLeagueFinishRewardData(4, LeagueType::Wooden), &table->leagueRewards[3]);
    EXPECT_EQ(table->FindLeagueFinishRewardData(6, LeagueType::Wooden), nullptr);
    EXPECT_EQ(table->GetMaxPosition(LeagueType::Gold), 9);

    RewardList rewards;
    // No sequence rewards were set up, so index 0 is refused just as -1 is, by the return value.
    EXPECT_FALSE(table->TryGetSequenceRewards(-1, rewards));
    EXPECT_FALSE(table->TryGetSequenceRewards(0, rewards));
}

TEST_F(LeagueTest, TheFirstPeriodStartsWithTwentyWoodenRivalsAndThePlayerLastOfTheTies) {
    BootLeague();
    EXPECT_EQ(Run("pref league_show_counter").At("value"), 1);
    EXPECT_EQ(Run("pref league_reached_league").At("value"), "Wooden");
    EXPECT_EQ(Run("pref league_id_key").At("value").AsString().size(), 36u);
    const auto& bots = Board().BotController().Bots();
    ASSERT_EQ(bots.size(), 20u);
    // A set drops repeats, so 20 entries mean that no two rivals share a name.
    std::set<std::string> names;
    for (const auto& bot : bots) names.insert(bot->NickName());
    EXPECT_EQ(names.size(), 20u);
    EXPECT_EQ(Board().Items().size(), 21u);
    // Everyone has just started, and in a tie the player is put behind the rivals: 20 is the last
    // of 21 places.
    EXPECT_EQ(Place(), 20);
    EXPECT_TRUE(Board().ShouldShowLeagueApplyScreen());

    // Five rivals take part in this run.
    const auto active = std::ranges::count_if(bots, [](const auto& bot) { return bot->IsActive; });
    EXPECT_EQ(active, 5);
}

TEST_F(LeagueTest, RanksHighestFirstAndTellsOfEveryMoveOfThePlayer) {
    BootLeague();
    std::vector<std::pair<int, int>> moves;
    struct Listener : Object {
    } listener;
    Board().OnChangePlayerPosition.Add(&listener, [&](int from, int to) { moves.emplace_back(from, to); });

    const auto& bots = Board().BotController().Bots();
    // Scores fall by 5 from 100 to 5, all above the player's 0, so the list is reordered without
    // moving the player and no event may fire.
    for (std::size_t i = 0; i < bots.size(); ++i) bots[i]->SetSkullsCount(static_cast<float>(100 - 5 * i));
    Board().UpdateLeaderList();
    EXPECT_EQ(Place(), 20);
    Board().UpdateLeaderList();
    EXPECT_TRUE(moves.empty());

    // Equal to the third and fourth rival (90 and 85 are theirs): after both of them.
    bots[3]->SetSkullsCount(90);
    GiveSkulls(90);
    // Above the player now stand 100, 95, 90 and 90, which makes place 4. The tied rivals keep
    // their order among themselves.
    EXPECT_EQ(Place(), 4);
    EXPECT_EQ(Board().LidersListId()[2], bots[2]->Id());
    EXPECT_EQ(Board().LidersListId()[3], bots[3]->Id());
    ASSERT_FALSE(moves.empty());
    EXPECT_EQ(moves.back(), std::pair(20, 4));
    // The result holds the top three and, when the player is not among them, the player as a
    // fourth entry. At place 0 below it is back to three.
    EXPECT_EQ(Board().TournamentResult().size(), 4u);
    EXPECT_EQ(Board().TournamentResult().back()->ItemType(), LeaderBordItemType::Player);
    EXPECT_FALSE(League().IsCurrentLiveOpsTaskCompleted());

    // 90 + 20 = 110 beats the best rival's 100.
    GiveSkulls(20);
    EXPECT_EQ(Place(), 0);
    EXPECT_TRUE(League().IsCurrentLiveOpsTaskCompleted());
    EXPECT_EQ(Board().TournamentResult().size(), 3u);
    // The handler refers to locals of this test, which the board can outlive, so it has to come
    // off before they go.
    Board().OnChangePlayerPosition.RemoveAll(&listener);
}

TEST_F(LeagueTest, ThePlaceThatEndsAPeriodIsTheOneThatPromotesAndPaysWhileRivalsKeepScoring) {
    BootLeague();
    GiveSkulls(30);
    // A day later the rivals are owed a lot, and step on every timer tick.
    Run("clock 80000\nwait 95");
    // A period lasts 86400 seconds: 80000 and 95 stayed inside it, and these 7000 carry it past
    // the end.
    Run("clock 7000\nwait 2");
    ASSERT_FALSE(League().IsActive());
    // The rivals' scores are partly random, so the place cannot be named beforehand. The order is
    // recorded as the period ends, and the expected league is worked out from it: places 0 to 9 go
    // up.
    const std::vector<std::string> standing = Board().LidersListId();
    const int place = Place();
    ASSERT_NE(place, LeagueLeaderBoard::NoPosition);
    EXPECT_EQ(Run("pref league_reached_league").At("value"), place < 10 ? "Bronze" : "Wooden");

    // The timer and a restart go on, but nobody moves once the period is over.
    Run("wait 200");
    EXPECT_EQ(Board().LidersListId(), standing);
    // Offline, so that the menu leaves the end to this test.
    BootLeague("--offline --clock 2026-01-06T12:00:00Z");
    EXPECT_EQ(Board().LidersListId(), standing);

    // The end paid what the board showed for that place as it was decided, and waits to be shown with every place.
    const std::optional<UnseenLeagueEnd> end = League().RewardClaimController()->UnseenEnd();
    ASSERT_TRUE(end.has_value());
    // Asks for Wooden, the league in which the period was played, even if the player has just
    // moved up to Bronze.
    const RewardList shown =
        League().RewardController()->GetFinishedEventRewards(end->liveOpsId, LeagueType::Wooden, place);
    const RewardList paid = end->paid.Rewards();
    ASSERT_EQ(paid.size(), shown.size());
    for (std::size_t i = 0; i < paid.size(); ++i) EXPECT_TRUE(paid[i]->IsEqualsReward(shown[i].get()));
    EXPECT_EQ(end->paid.claim, "league:" + end->liveOpsId + ":finish");
    EXPECT_TRUE(end->hasEndScreen);
    ASSERT_EQ(end->Places().size(), 21u);
    RewardList again;
    std::optional<std::vector<ILeagueRewardController::PositionRewardData>> places;
    // The end was paid as it was decided, so a second claim is refused.
    EXPECT_FALSE(League().RewardClaimController()->TryClaimFinishReward(again, places));
}

TEST_F(LeagueTest, PeriodsMissedWhileClosedEndOnceAndPayOnce) {
    BootLeague();
    // 500 skulls also pass chests of the ladder, which pay at once. The balance is read after
    // that, so it already holds them, and the later difference comes from the place.
    GiveSkulls(500);
    ASSERT_EQ(Place(), 0);
    const std::string firstId = League().CurrentLiveOpsId();
    const float before = PaidBalances();

    // Three days away: one period to settle, paid as the start finds it ended, nothing started in its place. Offline,
    // so that the menu leaves the end to this test.
    BootLeague("--offline --clock 2026-01-08T11:00:00Z");
    Run("wait 1");
    EXPECT_FALSE(League().IsActive());
    EXPECT_EQ(League().CurrentLiveOpsId(), "");
    // Still 1: the days away did not count as periods of their own, so a long absence cannot add
    // up to several ends.
    EXPECT_EQ(Run("pref league_show_counter").At("value"), 1);
    EXPECT_EQ(Run("pref league_reached_league").At("value"), "Bronze");
    EXPECT_FALSE(League().IsSkullsCollectAvailable()) << "while its end waits to be shown";
    const float paid = PaidBalances();
    EXPECT_GT(paid, before);
    ASSERT_TRUE(League().RewardClaimController()->UnseenEnd().has_value());
    RewardList again;
    std::optional<std::vector<ILeagueRewardController::PositionRewardData>> places;
    EXPECT_FALSE(League().RewardClaimController()->TryClaimFinishReward(again, places));

    // A restart pays nothing twice, and starts nothing while the end waits; the next period starts once the end has
    // been shown, as the menu lets it go.
    BootLeague("--offline --clock 2026-01-08T11:30:00Z");
    EXPECT_EQ(PaidBalances(), paid);
    EXPECT_FALSE(League().IsActive());
    // Does by hand what the menu does once the end has been shown: the board is reset, the stored
    // end dropped, and the league told that it may go on.
    Board().Reset();
    League().RewardClaimController()->ForgetUnseenEnd();
    League().UiMainMenuScreen_OnFinishLeagueClaim();
    BootLeague("--clock 2026-01-08T11:31:00Z");
    Run("wait 1");
    EXPECT_TRUE(League().IsActive());
    EXPECT_EQ(Run("pref league_show_counter").At("value"), 2);
    EXPECT_NE(League().CurrentLiveOpsId(), firstId);
    EXPECT_EQ(Board().LeagueType(), LeagueType::Bronze);
    EXPECT_EQ(Place(), 20);
    EXPECT_EQ(PaidBalances(), paid);
    // A second controller on the same league and board reads the stored rewards back. A single
    // entry, for the new period, shows that nothing is left of the old one.
    const auto held = LeagueRewardController(&League(), &Board()).SavedLeagueRewardHoldData();
    ASSERT_EQ(held.size(), 1u);
    EXPECT_EQ(held[0].leagueRewardHoldData.liveOpsId, League().CurrentLiveOpsId());
}

/// A period that ended while the game was closed, its end shown by the menu; then every screen goes at once, as on
/// the way into a level or the league, the menu first or the end first. The place was paid as the end was decided, and
/// the end, having been seen, is not shown again.
class LeagueEndLeftTest : public LeagueTest, public testing::WithParamInterface<bool> {};

TEST_P(LeagueEndLeftTest, AnEndedPeriodThatWasPaidIsLetGoWhenTheMenuGoesWhileItsEndIsShown) {
    BootLeague();
    GiveSkulls(500);
    ASSERT_EQ(Place(), 0);
    const float before = PaidBalances();
    // Three sessions instead of none let the game come up in the menu, which is what shows an
    // ended period. The text stops after "--clock " and is completed with a time at each boot.
    const std::string launch =
        "--pref sessions_count=3 --pref unique_levels_countDraw=7 --ab isBoltreachSpinOffAvailable=false --clock ";
    Boot(launch + "2026-01-08T11:00:00Z");
    // The chests that the 500 skulls reached are still unseen, and are passed before the end.
    SeeTheChests();
    Run("until screen LeagueEnd");
    // The skulls go with the period; the place pays in the other currencies.
    const float paid = PaidBalances();
    EXPECT_GT(paid, before);
    // With true the menu goes alone, a tenth of a second before the rest; with false all screens
    // go in the same call.
    if (GetParam()) {
        Screens().HideScreenImmediately(ScreenType::MainMenu);
        Run("wait 0.1");
    }
    Screens().HideAll(true);
    Run("wait 1");
    EXPECT_FALSE(League().RewardClaimController()->UnseenEnd().has_value());

    Boot(launch + "2026-01-08T11:05:00Z");
    // Five seconds in the menu give an end that was wrongly kept the time to show itself.
    Run("until screen MainMenu\nwait 5");
    EXPECT_FALSE(Screens().IsScreenActive(ScreenType::LeagueEnd));
    EXPECT_FALSE(Screens().IsScreenActive(ScreenType::MultipleReward));
    EXPECT_EQ(PaidBalances(), paid);
}

// Bool() runs the test twice, with false and with true.
INSTANTIATE_TEST_SUITE_P(MenuFirst, LeagueEndLeftTest, testing::Bool());

TEST_F(LeagueTest, AGameClosedWhileAnEndIsShownShowsItAgainAndPaysNothingMore) {
    BootLeague();
    GiveSkulls(500);
    ASSERT_EQ(Place(), 0);
    const std::string period = League().CurrentLiveOpsId();
    const float before = PaidBalances();
    const std::string launch =
        "--pref sessions_count=3 --pref unique_levels_countDraw=7 --ab isBoltreachSpinOffAvailable=false --clock ";
    Boot(launch + "2026-01-08T11:00:00Z");
    Run("wait 1");
    // The start found the period ended and paid it under its name.
    const std::optional<UnseenLeagueEnd> end = League().RewardClaimController()->UnseenEnd();
    ASSERT_TRUE(end.has_value());
    EXPECT_EQ(end->paid.claim, "league:" + period + ":finish");
    SeeTheChests();
    Run("until screen LeagueEnd");
    const float paid = PaidBalances();
    ASSERT_GT(paid, before);

    // Closed with the end on screen: the next game shows the end and what it paid, and grants nothing.
    Boot(launch + "2026-01-08T11:05:00Z");
    // Reading the events drops what was logged so far, so Grants() below tells of this showing
    // alone.
    Events();
    Run("until screen LeagueEnd\nwait 4\npress NextButton\nuntil screen MultipleReward\nwait 1");
    EXPECT_EQ(PaidBalances(), paid);
    EXPECT_TRUE(Grants().empty());
    // Hiding the rewards screen counts as having seen it, so the next start has nothing left to
    // show and a new period runs.
    Screens().HideAll(true);
    Run("wait 1");

    Boot(launch + "2026-01-08T11:10:00Z");
    Run("until screen MainMenu\nwait 5");
    EXPECT_FALSE(Screens().IsScreenActive(ScreenType::MultipleReward));
    EXPECT_EQ(PaidBalances(), paid);
    EXPECT_TRUE(League().IsActive());
}

TEST_F(LeagueTest, RewardsThatAnOlderVersionClaimedAndHadNotGrantedArePaidOnceAndShownWithoutTheEnd) {
    BootLeague();
    auto coins = Make<CurrencyReward>();
    // No currency type is set; the Simple balance checked below grows by the 70, so that is the
    // default.
    coins->value = 70;
    // Writes the stored form directly: the rewards under one key and the claim they belong to
    // under another. The commit keeps both for the next boot to find.
    RewardDataSerializationArray("league_undelivered_finish_rewards").SetData({coins});
    CustomPreferenceStore::SetString("league_undelivered_finish_claim", "league:earlier:finish");
    CustomPreferenceStore::Commit();
    const float before = Balances().GetEarnedCurrency(CurrencyType::Simple);

    const std::string launch =
        "--pref sessions_count=3 --pref unique_levels_countDraw=7 --ab isBoltreachSpinOffAvailable=false";
    Boot(launch);
    Run("wait 1");
    EXPECT_FLOAT_EQ(Balances().GetEarnedCurrency(CurrencyType::Simple), before + 70);
    // The key has to go once the rewards are paid, or the next start would pay them a second time.
    EXPECT_FALSE(CustomPreferenceStore::HasKey("league_undelivered_finish_rewards"));
    const std::optional<UnseenLeagueEnd> end = League().RewardClaimController()->UnseenEnd();
    ASSERT_TRUE(end.has_value());
    // What was stored holds rewards but no standing, so there is no end screen to show and the
    // rewards screen comes directly.
    EXPECT_FALSE(end->hasEndScreen);
    EXPECT_EQ(end->paid.claim, "league:earlier:finish");
    Run("until screen MultipleReward");
    EXPECT_FALSE(Screens().IsScreenActive(ScreenType::LeagueEnd));
    SeeAllRewardPages();
    Run("wait 1");
    EXPECT_FALSE(League().RewardClaimController()->UnseenEnd().has_value());

    EXPECT_TRUE(League().IsActive()) << "the period that runs goes on";
    const std::string running = League().CurrentLiveOpsId();

    Boot(launch);
    Run("wait 5");
    EXPECT_FALSE(Screens().IsScreenActive(ScreenType::MultipleReward));
    EXPECT_FLOAT_EQ(Balances().GetEarnedCurrency(CurrencyType::Simple), before + 70) << "once";
    EXPECT_EQ(League().CurrentLiveOpsId(), running);
}

TEST_F(LeagueTest, TheTenthPlaceGoesUpAndTheEleventhStays) {
    // Places count from 0, so 9 is the tenth and 10 the eleventh.
    for (const auto& [place, reached] : {std::pair(9, "Bronze"), std::pair(10, "Wooden")}) {
        SCOPED_TRACE(place);
        // A new save for each round; otherwise the Bronze of the first would still stand in the
        // second, as a reached league is not lowered.
        BootNewPlayer(
            "--pref sessions_count=0 --pref unique_levels_countDraw=7 --ab isBoltreachSpinOffAvailable=false");
        Run("wait 2");
        GiveSkulls(100);
        const auto& bots = Board().BotController().Bots();
        // Exactly as many rivals as place says stand above the player's 100: at 9, rivals 0 to 8
        // get 1000 and the rest 0.
        for (std::size_t i = 0; i < bots.size(); ++i) bots[i]->SetSkullsCount(i < std::size_t(place) ? 1000 : 0);
        Board().UpdateLeaderList();
        ASSERT_EQ(Place(), place);
        Run("clock 86400\nwait 1");
        EXPECT_EQ(Run("pref league_reached_league").At("value"), reached);
    }
}

TEST_F(LeagueTest, AChestIsThePlayersAsTheSkullsThatReachItAreCountedAndTheSkullsCountOn) {
    BootLeague();
    ILeagueIntermediateRewardController& ladder = *League().IntermediateRewardController();
    ILeagueRewardClaimController& claims = *League().RewardClaimController();
    // 10 of the 15 points to the first chest. Points live in two states: they are counted and
    // stored at once, but Shown follows only after ApplyLeaguePoints, so the two differ until the
    // menu has caught up.
    GiveSkulls(10);
    EXPECT_FLOAT_EQ(League().SkullsCountCollectOnLastLevel(), 10);
    EXPECT_FLOAT_EQ(ladder.ReceivedLeaguePoints(), 10);
    EXPECT_FLOAT_EQ(ladder.LeaguePointsCount(), 10) << "stored with the skulls";
    EXPECT_FLOAT_EQ(ladder.Shown().points, 0) << "until the menu shows them";
    ladder.ApplyLeaguePoints();
    EXPECT_FLOAT_EQ(ladder.Shown().points, 10);
    EXPECT_FALSE(claims.UnseenChest().has_value());

    // The first chest stands at 15: the intake that reaches it grants it, under its name, and keeps it to be shown.
    const std::string name = claims.IntermediateRewardClaim();
    // The last two numbers are the stage and the chest within it, both from 0; before them comes
    // the count of periods.
    EXPECT_EQ(name, "league:" + std::to_string(League().ShowsCount()) + ":intermediate:0:0");
    const float before = PaidBalances();
    // Clears the log, so that Grants() reports what the next 5 skulls bring about and nothing
    // earlier.
    Events();
    GiveSkulls(5);
    const std::vector<std::string> grants = Grants();
    ASSERT_FALSE(grants.empty());
    for (const std::string& grant : grants) {
        // The skulls are logged as a grant too and are passed over. What the chest held comes
        // under the chest's name with more numbers added.
        if (!grant.starts_with("Skulls ")) EXPECT_NE(grant.find(" " + name + ":0:"), std::string::npos) << grant;
    }
    EXPECT_GT(PaidBalances(), before);
    EXPECT_EQ(ladder.EarnedRewardsPerStage(), 1);
    EXPECT_NE(claims.IntermediateRewardClaim(), name) << "the next one has a name of its own";
    const std::optional<UnseenLeagueRewards> unseen = claims.UnseenChest();
    ASSERT_TRUE(unseen.has_value());
    EXPECT_EQ(unseen->claim, name);
    const RewardList shown = unseen->Rewards();
    ASSERT_EQ(shown.size(), 1u);
    const auto* chest = dynamic_cast<const ChestReward*>(shown[0].get());
    ASSERT_NE(chest, nullptr);
    ASSERT_TRUE(chest->ContainedRewards().has_value()) << "shown with what it held";
    EXPECT_FALSE(chest->ContainedRewards()->empty());

    // The bar still stands where the player last saw it, on the way to the chest.
    const ILeagueIntermediateRewardController::ShownStage bar = ladder.Shown();
    // The ladder has earned 1 by now while the bar still says 0: it shows 10 points, and the 5
    // received since are held apart.
    EXPECT_EQ(bar.earnedRewards, 0);
    EXPECT_FLOAT_EQ(bar.points, 10);
    EXPECT_FLOAT_EQ(ladder.ReceivedLeaguePoints(), 5);
    // Nothing waits to be claimed, so the next skulls count at once.
    EXPECT_TRUE(League().IsSkullsCollectAvailable());
    EXPECT_FALSE(claims.CanClaimIntermediateReward());
    GiveSkulls(7);
    // 5 and 7 received since the last ApplyLeaguePoints make 12. The next call moves them to the
    // bar, 10 + 12 = 22, and the earned chest with them.
    EXPECT_FLOAT_EQ(ladder.ReceivedLeaguePoints(), 12);
    ladder.ApplyLeaguePoints();
    EXPECT_EQ(ladder.Shown().earnedRewards, 1);
    EXPECT_FLOAT_EQ(ladder.Shown().points, 22);

    claims.ForgetUnseenChest();
    EXPECT_FALSE(claims.UnseenChest().has_value());
}

TEST_F(LeagueTest, OneIntakeThatPassesSeveralChestsGrantsEachOnceAndKeepsThemInOrder) {
    BootLeague();
    ILeagueIntermediateRewardController& ladder = *League().IntermediateRewardController();
    ILeagueRewardClaimController& claims = *League().RewardClaimController();
    Events();
    // Past the chests at 15 and 40, short of the next: the points stay in the stage.
    GiveSkulls(45);
    EXPECT_EQ(ladder.CurrentStageIndex(), 0);
    // Two chests from one intake; the points are not spent on them, so all 45 remain.
    EXPECT_EQ(ladder.EarnedRewardsPerStage(), 2);
    EXPECT_FLOAT_EQ(ladder.LeaguePointsCount(), 45);
    std::vector<std::string> grants = Grants();
    std::erase_if(grants, [](const std::string& grant) { return grant.starts_with("Skulls "); });
    const std::string show = std::to_string(League().ShowsCount());
    for (const std::string stage : {":intermediate:0:0:", ":intermediate:0:1:"}) {
        EXPECT_TRUE(std::ranges::any_of(grants, [&](const std::string& grant) {
            return grant.find(" league:" + show + stage) != std::string::npos;
        })) << stage;
    }
    // Each of what the chests held is granted once, under a name of its own.
    EXPECT_EQ(std::set<std::string>(grants.begin(), grants.end()).size(), grants.size());
    // Unseen chests form a queue: the oldest is read, and forgetting it brings up the next.
    ASSERT_EQ(claims.UnseenChest()->claim, "league:" + show + ":intermediate:0:0");
    claims.ForgetUnseenChest();
    ASSERT_EQ(claims.UnseenChest()->claim, "league:" + show + ":intermediate:0:1");
    claims.ForgetUnseenChest();
    EXPECT_FALSE(claims.UnseenChest().has_value());
}

TEST_F(LeagueTest, PointsThatAnOlderVersionStoredPastAChestAreClaimedAtTheNextStart) {
    BootLeague();
    // The cast reaches SetLeaguePointsCount on the class itself and throws if the ladder is of
    // another type. Setting the points this way skips the claim that an intake makes, so 20 points
    // stand past the chest at 15 with nothing granted.
    auto& ladder = dynamic_cast<LeagueIntermediateRewardController&>(*League().IntermediateRewardController());
    ladder.SetLeaguePointsCount(20);
    ASSERT_TRUE(League().RewardClaimController()->CanClaimIntermediateReward());
    BootLeague();
    // Looked up anew, because ladder belongs to the game before the restart.
    EXPECT_EQ(League().IntermediateRewardController()->EarnedRewardsPerStage(), 1);
    EXPECT_TRUE(League().RewardClaimController()->UnseenChest().has_value());
    EXPECT_TRUE(League().IsSkullsCollectAvailable());
}

TEST_F(LeagueTest, HappyHoursMultiplyTheSkullsALevelPaysButPaceTheRivalsByThePlainCount) {
    BootLeague();
    HappyHoursLeagueProposeController& hours = *EventLookups::LeagueHappyHours(*Game().ProposalService());
    // The last eight hours of the period, of which the player has been told.
    Run("clock 57700\nwait 2");
    // 57700 of 86400 seconds leave 28700, just inside the last eight hours, which are 28800.
    ASSERT_TRUE(hours.IsActive());
    ASSERT_FLOAT_EQ(hours.PointsMultiplier(), 2);
    hours.MarkForceProposed();

    struct Listener : Object {
    } listener;
    // Adds what the level gives and subtracts what it takes back, so collected ends as the plain
    // count before any multiplier.
    float collected = 0;
    LevelProgressObserver::OnCollectCurrency.Add(&listener, [&](CurrencyType type, float amount) {
        if (type == CurrencyType::Skulls) collected += amount;
    });
    LevelProgressObserver::OnRemoveCollectedCurrency.Add(&listener, [&](CurrencyType type, float amount) {
        if (type == CurrencyType::Skulls) collected -= amount;
    });
    const float before = Balances().GetEarnedCurrency(CurrencyType::Skulls);
    Run("advance 1");
    // The observer's events are static and would go on calling lambdas that refer to this test's
    // locals.
    LevelProgressObserver::OnCollectCurrency.RemoveAll(&listener);
    LevelProgressObserver::OnRemoveCollectedCurrency.RemoveAll(&listener);
    ASSERT_GT(collected, 0);
    ASSERT_TRUE(hours.WasActiveBeforeLevelStart());
    EXPECT_FLOAT_EQ(Balances().GetEarnedCurrency(CurrencyType::Skulls) - before, 2 * collected);

    // An intake within the hours: the level's count and the ladder take it whole, the rivals' pacing half of it, and
    // each active rival moves by the rivals' own multiplier.
    ILeagueIntermediateRewardController& ladder = *League().IntermediateRewardController();
    // Brings the received count back to 0, so that the 10 skulls below can be read from it
    // directly.
    ladder.ApplyLeaguePoints();
    const float points = ladder.LeaguePointsCount();
    // Rivals alike, half a minute since their last count and without chance.
    ASSERT_TRUE(League().IsSkullsCollectAvailable());
    BotSettings& pacing = *LeagueLinks::Get().botSettings;
    // The settings are used by the running league and are not a copy, so the old spread is kept
    // and put back at the end. The checks up to there are EXPECTs, which go on after a failure, so
    // the last line is still reached.
    const float sigma = std::exchange(pacing.randomSigma, 0.0f);
    const float player = Board().PlayerData().SkullsCount() + 10;
    std::vector<float> expected;
    for (const auto& bot : Board().BotController().Bots()) {
        bot->SetSkullsCount(100);
        bot->SetBloked(false);
        bot->ReceivedScorePerTime = 10.0f;
        bot->SetLastWorkDay(DateTime::Now().AddSeconds(-30));
        // A twin with the same type, score, pace and last count is updated directly with the
        // rivals' multiplier; what it reaches is what the league must make of the real rival.
        // Inactive rivals are expected to stay at 100.
        const auto twin = Make<BotLiveOpsLeagueData>("twin", "Twin", ShooterSkinType::Archer, bot->Type(), nullptr);
        twin->SetSkullsCount(100);
        twin->ReceivedScorePerTime = 10.0f;
        twin->SetLastWorkDay(DateTime::Now().AddSeconds(-30));
        twin->UpdateOnlineSkulls(hours.BotsSkullsMultiplier(), player, pacing);
        expected.push_back(bot->IsActive ? twin->SkullsCount() : 100.0f);
    }
    GiveSkulls(10);
    // The doubling belongs to what a level pays. Skulls added straight to the balance are taken as
    // they are, so 10 stays 10.
    EXPECT_FLOAT_EQ(League().SkullsCountCollectOnLastLevel(), 10);
    EXPECT_FLOAT_EQ(ladder.ReceivedLeaguePoints(), 10);
    ladder.ApplyLeaguePoints();
    EXPECT_FLOAT_EQ(ladder.LeaguePointsCount(), points + 10);
    const auto& bots = Board().BotController().Bots();
    for (std::size_t i = 0; i < bots.size(); ++i) EXPECT_FLOAT_EQ(bots[i]->SkullsCount(), expected[i]) << i;
    // Without this the test would also pass if all rivals, expected and real, stood still at 100.
    EXPECT_GT(std::ranges::count_if(bots, [](const auto& bot) { return bot->SkullsCount() > 100; }), 0);
    pacing.randomSigma = sigma;
}

TEST_F(LeagueTest, TheLadderKeepsPointsWithinAStageAndDropsThemWhenTheStageIsUsedUp) {
    BootLeague();
    auto& ladder = dynamic_cast<LeagueIntermediateRewardController&>(*League().IntermediateRewardController());
    ladder.SetLeaguePointsCount(45);  // past 15 and 40
    EXPECT_TRUE(ladder.IsNewRewardReached());
    // One call claims one chest. The points stay at 45, so the chest at 40 still counts as reached
    // and the next call takes it.
    ladder.GetIntermediateEventRewards();
    EXPECT_EQ(ladder.EarnedRewardsPerStage(), 1);
    EXPECT_FLOAT_EQ(ladder.LeaguePointsCount(), 45);
    EXPECT_TRUE(ladder.IsNewRewardReached());
    ladder.GetIntermediateEventRewards();
    EXPECT_FALSE(ladder.IsNewRewardReached());
    // 80 reaches the third and last chest of the stage. Claiming it opens stage 1 with no chest
    // earned and the points back at 0.
    ladder.SetLeaguePointsCount(80);
    ladder.GetIntermediateEventRewards();
    EXPECT_EQ(ladder.CurrentStageIndex(), 1);
    EXPECT_EQ(ladder.EarnedRewardsPerStage(), 0);
    EXPECT_FLOAT_EQ(ladder.LeaguePointsCount(), 0);
    EXPECT_EQ(ladder.IntermediateRewardPointsTopBound(), 120);
    EXPECT_EQ(ladder.ChestsOnCurrentStage()->size(), 2u);

    // 500 is far past the top bound of 120, and the two chests of this stage are claimed in turn.
    // No stage follows, so the ladder is inactive and has no chests to return.
    ladder.SetLeaguePointsCount(500);
    ladder.GetIntermediateEventRewards();
    ladder.GetIntermediateEventRewards();
    EXPECT_FALSE(ladder.IsActive());
    EXPECT_FALSE(ladder.IsNewRewardReached());
    EXPECT_FALSE(ladder.ChestsOnCurrentStage().has_value());

    // The end of a period starts the ladder again.
    Run("clock 86400\nwait 1");
    // A used-up ladder does not stay so: the period's end puts it back to its first stage.
    EXPECT_EQ(ladder.CurrentStageIndex(), 0);
    EXPECT_FLOAT_EQ(ladder.LeaguePointsCount(), 0);
}

TEST_F(LeagueTest, ANewLeagueIsToldOnceAndNeverLowered) {
    BootLeague();
    LeagueReachController& reach = *League().LeagueReachController();
    // Starts as None to show that the call fills in the current league even when it returns false.
    LeagueType league = LeagueType::None;
    EXPECT_FALSE(reach.TryClaimNewReachedLeague(league));
    EXPECT_EQ(league, LeagueType::Wooden);
    // The first claim after the move tells of it and marks it as told, so the second returns
    // false.
    reach.SetupNewLeague(LeagueType::Bronze);
    EXPECT_TRUE(reach.TryClaimNewReachedLeague(league));
    EXPECT_EQ(league, LeagueType::Bronze);
    EXPECT_FALSE(reach.TryClaimNewReachedLeague(league));
    // A lower league is ignored, and it does not count as news either.
    reach.SetupNewLeague(LeagueType::Wooden);
    EXPECT_EQ(reach.ReachedLeague(), LeagueType::Bronze);
    EXPECT_FALSE(reach.WasNewLeagueReached());
}

TEST_F(LeagueTest, AnOldPlayersSkullsAreRestoredOnceAndPaceTheRivalsTheOldWay) {
    BootLeague();
    // The restart sets the balance to 42 and not to 42 + 7: the old count replaces the skulls
    // given here.
    Game().PlayerStatisticService()->PlayerLiveOpsLeagueData()->SetOldUsersSkullsCount(42);
    GiveSkulls(7);
    BootLeague();
    EXPECT_FLOAT_EQ(Balances().GetEarnedCurrency(CurrencyType::Skulls), 42);
    EXPECT_TRUE(Board().IsOldMechanic());
    // A negative count marks the restoring as done. If 42 stayed stored, the third boot would set
    // the balance back to it instead of keeping 45.
    EXPECT_LT(Game().PlayerStatisticService()->PlayerLiveOpsLeagueData()->OldUsersSkullsCount(), 0);
    GiveSkulls(3);
    BootLeague();
    EXPECT_FLOAT_EQ(Balances().GetEarnedCurrency(CurrencyType::Skulls), 45);
}

TEST_F(LeagueTest, AStoredRivalThatCannotBeReadIsSkippedAndTheRestLoad) {
    BootLeague();
    // Rivals are stored as a list with one text for each, so a damaged entry can be left out
    // without losing its neighbours.
    std::vector<std::string> texts =
        CustomPreferenceStore::GetObjectValue<std::vector<std::string>>(PrefsKeys::Proposal::League::LeagueBotsKey);
    ASSERT_EQ(texts.size(), 20u);
    texts[0] = "{ broken";
    texts[1] = "";
    texts[2] = R"({"AssemblyQualifiedName":"Inkvale.BotLiveOpsLeagueData","lastWorkDay":-1})";
    CustomPreferenceStore::SetObjectValue(PrefsKeys::Proposal::League::LeagueBotsKey, texts);
    BootLeague();
    EXPECT_EQ(Board().BotController().Bots().size(), 18u);
    // The 18 rivals that loaded, and the player.
    EXPECT_EQ(Board().Items().size(), 19u);
}

}  // namespace
}  // namespace Inkvale
