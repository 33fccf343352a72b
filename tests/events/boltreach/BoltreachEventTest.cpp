/*
 * Follows the spin-off event from its start through the choice of the next mode, the offers on its
 * map and the prize it shows. Most tests call Start, which boots the menu with three finished
 * levels and tries to start the event, and then fake progress with Reach instead of playing.
 * Results are read from the controller, from stored preferences through Run, and from the logged
 * events that CountEvents looks up.
 */
#include <algorithm>

#include "core/level/GameModeExtension.h"
#include "events/boltreach/BoltreachFixture.h"
#include "events/boltreach/BoltreachLinks.h"
#include "events/boltreach/BoltreachProposals.h"
#include "events/boltreach/BoltreachProposeController.h"
#include "events/boltreach/BoltreachSettings.h"
#include "foundation/preferences/CustomPreferenceStore.h"
#include "gameflow/proposal/rewards/CurrencyReward.h"
#include "gameflow/proposal/rewards/ShooterSkinReward.h"

namespace Inkvale {
namespace {

using enum GameMode;

// Reaching this many points completes a mode. The offer test also walks the map from 1 to this
// number.
constexpr int MapLength = 20;

class BoltreachEvent : public BoltreachFixture {
protected:
    static void Complete(GameMode mode) { Reach(mode, MapLength); }
};

TEST_F(BoltreachEvent, AStartPicksTheFirstFreshModeStoresItsPrizeAndAsksForThePreviewAndTheWholeMap) {
    Start();
    ASSERT_TRUE(Event().IsActive());
    EXPECT_EQ(Event().LiveOpsGameMode(), BoltreachLegacyShotgun);
    // The mode is stored by its name rather than by a number.
    EXPECT_EQ(Run("pref boltreach_spin_off_last_live_ops_game_mode").At("value"), "BoltreachLegacyShotgun");
    EXPECT_EQ(Event().ShowsCount(), 1);
    EXPECT_TRUE(Event().ShouldShowPreviewScreen());
    EXPECT_TRUE(Event().ShouldScrollMapOnShow());
    const std::shared_ptr<RewardData> prize = Event().GeneratedLiveOpsReward();
    ASSERT_TRUE(prize);
    EXPECT_EQ(prize->Type(), RewardType::ShooterSkin);
    EXPECT_EQ(Event().LiveOpsAnalyticEventId(), "boltreach_legacy_shotgun");
    EXPECT_EQ(Event().CurrentModeAndIndexToPlay(), std::pair(BoltreachLegacyShotgun, 0));
}

TEST_F(BoltreachEvent, AModePlayedToItsEndIsNoLongerActiveThoughItsTimeRuns) {
    Start();
    Complete(BoltreachLegacyShotgun);
    EXPECT_TRUE(Event().IsCurrentLiveOpsCompleted());
    EXPECT_FALSE(Event().IsActive());
    // Time left alone therefore does not tell whether the event is on; IsActive also turns false
    // once the mode is completed.
    EXPECT_GT(Event().TimeLeftLiveOps().TotalSeconds(), 0.0);
    EXPECT_EQ(Event().LiveOpsLevelCounter(), MapLength);
}

TEST_F(BoltreachEvent, TheNextModeFollowsTheSequenceAndRestartsWhatWasLeft) {
    Start();
    struct Case {
        // Names the case in the trace of a failed check.
        const char* name;
        std::vector<std::pair<GameMode, int>> progress;
        GameMode oldMode;
        GameMode next;
        /// Whose progress the choice clears.
        std::vector<GameMode> cleared;
    };
    // The sequence runs Shotgun, Sniper, Gravygun, Portalgun. In the fourth case only Portalgun is
    // fresh, yet Sniper, left at 4 points, comes first and starts again from 0. With all four
    // completed, the choice clears every one of them and returns to the first.
    const Case cases[] = {
        {"the first fresh mode", {}, None, BoltreachLegacyShotgun, {}},
        {"not the old mode again", {}, BoltreachLegacyShotgun, BoltreachLegacySniper, {}},
        {"after a completed mode",
         {{BoltreachLegacyShotgun, MapLength}},
         BoltreachLegacyShotgun,
         BoltreachLegacySniper,
         {}},
        {"an abandoned mode once one fresh mode is left",
         {{BoltreachLegacyShotgun, MapLength}, {BoltreachLegacySniper, 4}, {BoltreachLegacyGravygun, MapLength}},
         BoltreachLegacyGravygun,
         BoltreachLegacySniper,
         {BoltreachLegacySniper}},
        {"everything again once all are completed",
         {{BoltreachLegacyShotgun, MapLength},
          {BoltreachLegacySniper, MapLength},
          {BoltreachLegacyGravygun, MapLength},
          {BoltreachLegacyPortalgun, MapLength}},
         BoltreachLegacyPortalgun,
         BoltreachLegacyShotgun,
         {BoltreachLegacyShotgun, BoltreachLegacySniper, BoltreachLegacyGravygun, BoltreachLegacyPortalgun}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // The player is the same for all cases, so progress set or cleared by the case before must
        // be wiped first.
        for (const GameMode mode : Event().LoadedGameModeSequence()) Reach(mode, 0);
        for (const auto& [mode, points] : test.progress) Reach(mode, points);
        EXPECT_EQ(Event().GetNextGameModeToPlay(test.oldMode), test.next);
        for (const GameMode mode : test.cleared) {
            // Progress is kept in two places, the mode's level index and the count of finished
            // levels, and a restart has to clear both.
            EXPECT_EQ(GameModeExtension::GetCurrentLevelIndex(mode), 0) << EnumName(mode);
            EXPECT_EQ(GameModeExtension::GetFinishedLevels(mode), 0) << EnumName(mode);
        }
    }
}

TEST_F(BoltreachEvent, TheSequenceKeepsOnlyModeNamesAndOtherModesAreRefused) {
    // Neither an unknown name nor a number in quotes becomes a mode, and the order of those that
    // remain is kept, so Sniper is the first to be played.
    Start(R"(--ab boltreachSpinOffModesSequence=["Nope","BoltreachLegacySniper","3","BoltreachLegacyShotgun"])");
    EXPECT_EQ(Event().LoadedGameModeSequence(), (std::vector<GameMode>{BoltreachLegacySniper, BoltreachLegacyShotgun}));
    EXPECT_EQ(CountEvents({"Wrong ab test parameter Nope"}), 1);
    EXPECT_EQ(Event().LiveOpsGameMode(), BoltreachLegacySniper);

    // Called for its effect alone, ahead of the two refused calls, each of which must log its own
    // message.
    Events();
    EXPECT_FALSE(Event().IsModeCompleted(Draw));
    EXPECT_FALSE(Event().IsModeStarted(Draw));
    EXPECT_EQ(CountEvents({"Wrong game mode"}), 2);
    // An empty list counts as completed, as it holds no mode that is still open.
    EXPECT_TRUE(Event().IsAllModesCompleted({}));
}

TEST_F(BoltreachEvent, OnceEveryModeIsCompletedThereIsNothingToPlayButTheCountStaysTheModes) {
    Start();
    for (const GameMode mode : Event().LoadedGameModeSequence()) Complete(mode);
    Events();
    // None with index 0 stands for nothing to play, and asking for it logs a message as well.
    EXPECT_EQ(Event().CurrentModeAndIndexToPlay(), std::pair(None, 0));
    EXPECT_EQ(CountEvents({"Live ops is already finished"}), 1);
    // The map counts the passed points of the event's own mode, so that it shows them all.
    EXPECT_EQ(Event().LiveOpsLevelCounter(), MapLength);
}

TEST_F(BoltreachEvent, OffersStandInForTheLevelsThatTheListsName) {
    Start();
    const BoltreachProposals& offers = *Event().Proposals();
    for (int number = 1; number <= MapLength; ++number) {
        SCOPED_TRACE(number);
        // Starts as null for each number, so the check below shows that it is set exactly when the
        // call returns true.
        const BoltreachProposals::Proposal* offer = nullptr;
        const bool isOffer = offers.IsAnyProposalAvailable(BoltreachLegacyShotgun, number, &offer);
        // The four numbers are the sum of the kinds checked below: 5 for the force meter, 8 for
        // the premium shop, 13 and 17 for the roulette. The bosses at 10 and 20 are not offers.
        EXPECT_EQ(isOffer, number == 5 || number == 8 || number == 13 || number == 17);
        EXPECT_EQ(offer != nullptr, isOffer);
        EXPECT_EQ(offers.IsForceMeterAvailable(BoltreachLegacySniper, number), number == 5);
        EXPECT_EQ(offers.IsPremiumShopAvailable(BoltreachLegacySniper, number), number == 8);
        EXPECT_EQ(offers.IsRouletteAvailable(BoltreachLegacySniper, number), number == 13 || number == 17);
        EXPECT_EQ(offers.IsBossAvailable(BoltreachLegacySniper, number), number == 10 || number == 20);
    }
    Events();
    // Point 4 has no offer, so the load only logs that it is not available.
    offers.LoadProposal(BoltreachLegacyShotgun, 4);
    EXPECT_EQ(CountEvents({"Proposal for mode BoltreachLegacyShotgun and index 4 is not available"}), 1);
}

TEST_F(BoltreachEvent, TheOldCountMovesToTheEventsOwnKey) {
    Boot("--pref sessions_count=3 --pref boltreach_levels_delta=7");
    // The value is moved rather than copied: the new key holds the 7 and the old one reads as
    // null.
    EXPECT_EQ(Run("pref boltreach_spin_off_levels_delta").At("value"), 7);
    EXPECT_TRUE(Run("pref boltreach_levels_delta").At("value").IsNull());
}

TEST_F(BoltreachEvent, ThePrizeIsAnOutfitOfTheModeUntilAllAreOwnedAndThenPremium) {
    BootMenu();
    BoltreachSettings& settings = *BoltreachLinks::Get().settings;
    ASSERT_FALSE(settings.IsAllRewardsClaimed());
    for (const BoltreachSettings::BoltreachModeRewards& entry : settings.rewards) {
        SCOPED_TRACE(EnumName(entry.mode));
        ASSERT_GE(entry.rewards.size(), 2u);
        // The cast gives null for a currency reward, so the assertion also shows that an outfit is
        // still on offer while the mode has one to win.
        const auto reward = std::dynamic_pointer_cast<ShooterSkinReward>(settings.GetCommonShowReward(entry.mode));
        ASSERT_TRUE(reward);
        // Only membership is checked, since the reward may be whichever of the mode's outfits.
        EXPECT_TRUE(
            std::ranges::any_of(entry.rewards, [&](const auto& row) { return row->skinType == reward->skinType; }));
        // Comes after the reward was asked for, because a mode whose outfits are all owned gives
        // currency instead. After the last entry every listed outfit is owned.
        for (const auto& row : entry.rewards) Shops().ShooterSkins()->Open(row->skinType, "test");
    }
    EXPECT_TRUE(settings.IsAllRewardsClaimed());
    const auto premium =
        std::dynamic_pointer_cast<CurrencyReward>(settings.GetCommonShowReward(BoltreachLegacyShotgun));
    ASSERT_TRUE(premium);
    EXPECT_EQ(premium->currencyType, CurrencyType::Premium);
    EXPECT_TRUE(premium->value == 100.0f || premium->value == 150.0f);
    // A reward is still given for this mode too, and it is currency.
    EXPECT_EQ(settings.GetCommonShowReward(BoltreachLegacyAcid)->Type(), RewardType::Currency);
}

}  // namespace
}  // namespace Inkvale
