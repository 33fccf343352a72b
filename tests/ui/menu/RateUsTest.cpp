/*
 * Plays through the rating popup: stars, store, written feedback, and the gift that a rating may
 * earn. Open brings a player to the point where pressing play shows the popup, and the tests go on
 * from there with scripted presses. Coins, the list of grants and the rated flag tell the outcome.
 * Several tests kill and restart the game on the same player, to check that an earned gift is
 * neither lost nor paid twice.
 */
#include <string>
#include <string_view>
#include <vector>

#include "core/enums/CurrencyType.h"
#include "engine/input/InputFeed.h"
#include "events/monopoly/MonopolyProposeController.h"
#include "foundation/preferences/CustomPreferenceStore.h"
#include "gameflow/proposal/rateus/IRateUsService.h"
#include "gameflow/proposal/rateus/RateUsProposal.h"
#include "gameflow/proposal/rewards/CurrencyReward.h"
#include "presentation/tutorial/TutorialManager.h"
#include "ui/MenuFixture.h"

namespace Inkvale {

namespace {

class RateUs : public MenuFixture {
protected:
    void Open(const std::string& options = {}) {
        BootMenu("--ab rateUsData.isEnabled=true " + options);
        // Fills the counters of sessions and matches that the popup waits for. They are written
        // after the boot, straight into the stored preferences.
        for (const char* key : {"sessions_count", "today_matches_count"}) CustomPreferenceStore::SetInt(key, 20);
        // The day's match count has a date of its own; setting it to now makes the 20 matches
        // count as today's.
        CustomPreferenceStore::SetDateTime("today_matches_count_date", DateTime::Now());
        TutorialManager::CompleteTutorial(TutorialManager::DrawTutorialType());
        // With the preparation done, the play button leads to the rating popup before the level.
        Run("press PlayButton\nuntil screen RateUsFeedbackScreen\nevents");
    }

    void Type(std::string_view text) {
        InputFeed::Text(text);
        // The text is only fed to the input; the short wait lets the game run and take it in
        // before the next check.
        Run("wait 0.05");
    }

    static bool IsRated() { return Game().RateUsService()->IsRated(); }
    static float Coins() { return Balances().GetEarnedCurrency(CurrencyType::Simple); }
};

TEST_F(RateUs, FourStarsOpenTheStoreAndTheGiftComesOnReturning) {
    Open();
    // No star has been chosen yet, so there is nothing to send.
    EXPECT_FALSE(CanPress("RateButton"));
    Run("press Star4\nwait 0.3\npress RateButton\nwait 2");
    EXPECT_EQ(CountEvents({"analytics", "\"4\""}), 1);
    EXPECT_TRUE(IsRated());
    // Rating alone does not release the gift: its button can be pressed only after the game has
    // gone to the background and come back.
    EXPECT_FALSE(CanPress("ApplyButton"));

    Run("background\nforeground\nwait 8\npress ApplyButton\nuntil state Playing");
    EXPECT_EQ(Coins(), 200);
}

TEST_F(RateUs, ThreeStarsEarnTheGiftButLeaveTheGameUnrated) {
    Open();
    Run("press Star3\nwait 0.3\npress RateButton\nwait 2\npress ApplyButton\nuntil state Playing");
    EXPECT_EQ(Coins(), 200);
    EXPECT_FALSE(IsRated());
    // Named by the showing, which may come again while the game is unrated.
    const std::vector<std::string> grants = Grants();
    ASSERT_EQ(grants.size(), 1u);
    EXPECT_EQ(grants[0], "Simple rateus:" + CustomPreferenceStore::GetDateTime("rate_us_proposing_date").ToString());
}

// With the gift switched off, the script goes from the rating straight to playing, with no gift
// button in between.
TEST_F(RateUs, WithoutAGiftALowRatingJustClosesIt) {
    Open("--ab rateUsData.isRewardAvailable=false");
    Run("press Star1\nwait 0.3\npress RateButton\nuntil state Playing");
    EXPECT_EQ(Coins(), 0);
}

TEST_F(RateUs, OnlyAnAcceptedTextCanBeSent) {
    Open();
    Run("press Star2\nwait 0.3\npress FeedbackField\nwait 1");
    Type(" ");
    // A lone space does not count as feedback, so sending stays blocked.
    EXPECT_FALSE(CanPress("SendButton"));
    // Of these pieces the second space and the exclamation mark must not get through: "more"
    // becomes "more ", stays so twice, and ends as "more bats".
    for (const char* typed : {"more", " ", " ", "!", "bats"}) Type(typed);
    EXPECT_TRUE(Shows("more bats"));

    Run("press SendButton\nuntil state Playing");
    // Written feedback counts as having rated, although it earns no coins.
    EXPECT_TRUE(IsRated());
    EXPECT_EQ(Coins(), 0);
}

TEST_F(RateUs, ClosingReportsNoStars) {
    Open();
    // Five stars are picked but never sent, so closing has to report 0 and not 5.
    Run("press Star5\nwait 0.3\npress CloseButton");
    EXPECT_EQ(CountEvents({"analytics", "rate", "\"0\""}), 1);
    Run("until state Playing");
}

TEST_F(RateUs, AShowingWhileTheClockWasAheadIsAskedAgainADayAfterTheClockIsRight) {
    // The popup is shown under a clock that runs years ahead, which stores a showing date in the
    // future. The next boot comes back to an earlier time.
    Open("--clock 2036-06-01T10:00:00Z");
    Run("press CloseButton\nuntil state Playing");
    Kill();
    BootMenu("--ab rateUsData.isEnabled=true --clock 2026-06-01T10:00:00Z");
    for (const char* key : {"sessions_count", "today_matches_count"}) CustomPreferenceStore::SetInt(key, 40);
    const RateUsProposal* rateUs = Game().ProposalService()->RateUsProposal();
    // Once a day still: the showing counts as today's.
    EXPECT_FALSE(rateUs->CanPropose());
    // The future date must have been pulled back to today. Left as it was, it would hold the
    // question back for years.
    EXPECT_EQ(CustomPreferenceStore::GetDateTime("rate_us_proposing_date").Date().ToString(),
              DateTime::Today().ToString());

    // 86400 seconds are one day, after which the popup may be proposed again.
    Run("clock 86400");
    EXPECT_TRUE(rateUs->CanPropose());
    Run("press PlayButton\nuntil screen RateUsFeedbackScreen");
}

TEST_F(RateUs, AGiftThatARatingEarnedIsShownAgainAfterAKillUntilItsButtonPaysItOnce) {
    struct Case {
        const char* name;
        const char* rating;
    };
    for (const Case c : {
             Case{"five stars, killed in the store", "press Star5\nwait 0.3\npress RateButton\nwait 1\nbackground"},
             Case{"five stars, back from the store",
                  "press Star5\nwait 0.3\npress RateButton\nwait 1\nbackground\n"
                  "foreground\nwait 2"},
             Case{"three stars", "press Star3\nwait 0.3\npress RateButton\nwait 2"},
         }) {
        SCOPED_TRACE(c.name);
        // A new player for every case, so that coins and grants of the case before do not count
        // here.
        BootNewPlayer();
        Open();
        Run(c.rating);
        Kill();
        // Two starts in a row, both killed with the gift still open: showing it must neither use
        // it up nor pay it.
        for (const int start : {1, 2}) {
            SCOPED_TRACE(start);
            // Boots the menu without Open's preparation, so the popup seen here comes from the
            // held gift and not from a new request to rate.
            BootMenu("--ab rateUsData.isEnabled=true");
            Run("wait 2");
            ASSERT_TRUE(CanPress("ApplyButton"));
            EXPECT_EQ(Coins(), 0);
            EXPECT_EQ(Grants(), std::vector<std::string>{});
            // The second start is killed in the gift's popup too.
            Kill();
        }
        BootMenu("--ab rateUsData.isEnabled=true");
        Run("wait 2\npress ApplyButton\nwait 1");
        EXPECT_EQ(Coins(), 200);
        EXPECT_EQ(Grants().size(), 1u);
        Kill();
        BootMenu("--ab rateUsData.isEnabled=true");
        Run("wait 2");
        EXPECT_FALSE(Screens().IsScreenActive(ScreenType::RateUsFeedbackScreen));
        EXPECT_EQ(Coins(), 200);
        // The 200 coins are carried over from the run before, while the empty list shows that this
        // start granted nothing itself.
        EXPECT_EQ(Grants(), std::vector<std::string>{});
    }
}

// The counterpart of the kills above: once the button has paid the gift, a restart must find
// nothing left to show.
TEST_F(RateUs, AGiftPaidAsUsualIsNotShownAgain) {
    Open();
    Run("press Star4\nwait 0.3\npress RateButton\nwait 1\nbackground\nforeground\nwait 2\npress ApplyButton\n"
        "until state Playing");
    EXPECT_EQ(Coins(), 200);
    Kill();
    BootMenu("--ab rateUsData.isEnabled=true");
    Run("wait 2");
    EXPECT_FALSE(Screens().IsScreenActive(ScreenType::RateUsFeedbackScreen));
    EXPECT_EQ(Coins(), 200);
}

TEST_F(RateUs, AHeldGiftsPopupLetsTheMenusQueueGoOnOnceItsButtonPaysIt) {
    // The dice board's rewards of a throw that a killed game left unshown queue after the gift.
    Open();
    Run("press Star3\nwait 0.3\npress RateButton\nwait 2");
    auto coins = Make<CurrencyReward>();
    coins->currencyType = CurrencyType::Simple;
    coins->value = 30;
    // Keeps the reward as not yet shown, without adding it to the balance here. That is why the
    // coins at the end are 200 and not 230.
    MonopolyProposeController::HeldLapRewards().Unseen().Keep({coins});
    Kill();
    BootMenu("--ab rateUsData.isEnabled=true");
    Run("wait 2");
    ASSERT_TRUE(CanPress("ApplyButton"));
    // The two popups take turns: the dice board's rewards must wait while the gift is open, and
    // follow once its button is pressed.
    EXPECT_FALSE(Screens().IsScreenActive(ScreenType::SpinReward));
    Run("press ApplyButton\nwait 3");
    EXPECT_FALSE(Screens().IsScreenActive(ScreenType::RateUsFeedbackScreen));
    EXPECT_TRUE(Screens().IsScreenActive(ScreenType::SpinReward));
    EXPECT_EQ(Coins(), 200);
}

}  // namespace

}  // namespace Inkvale
