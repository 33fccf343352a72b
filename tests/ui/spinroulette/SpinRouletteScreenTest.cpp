/*
 * Tests the reward wheel from its menu entry to the granted prize: free, gem and video spins, the
 * timer, refreshes, kills in the middle of a spin, and the mode that allows one spin only. The
 * controller owns the reward set and the free spin, and holds a win until it is granted; the
 * screen shows and spins that set. Most tests give the controller a set of coin prizes before
 * proposing the wheel, then compare balances around a spin. The restart tests boot again on the
 * save and expect the held win to be paid there.
 */
#include <set>
#include <string>
#include <vector>

#include "core/settings/IngameData.h"
#include "core/skins/WeaponSkinSettings.h"
#include "engine/animation/tween/Tweens.h"
#include "engine/assets/Assets.h"
#include "engine/base/Json.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/Localization.h"
#include "gameflow/proposal/ProposalsLoader.h"
#include "gameflow/proposal/rewards/CurrencyReward.h"
#include "gameflow/proposal/rewards/SpinRouletteReward.h"
#include "gameflow/proposal/rewards/WeaponSkinReward.h"
#include "gameflow/proposal/spinroulette/SkeletonRouletteElement.h"
#include "gameflow/proposal/spinroulette/SpinRouletteController.h"
#include "gameflow/proposal/spinroulette/SpinRouletteRewardApplyHelper.h"
#include "gameflow/proposal/spinroulette/SpinRouletteSettings.h"
#include "ui/MenuFixture.h"
#include "ui/spinroulette/SpinRouletteScreen.h"

namespace Inkvale {
namespace {

/// The wheel opened from the menu of a player with two finished levels, who has seen it forced once already.
class SpinRouletteScreenTest : public MenuFixture {
protected:
    static constexpr auto Options = "--pref was_spin_propose_tutorial_shown=1";

    static SpinRouletteController& Roulette() { return *Game().ProposalService()->SpinRouletteController(); }
    static Ref<SpinRouletteScreen> Wheel() {
        return Screens().LoadedScreen<SpinRouletteScreen>(ScreenType::SpinRoulette);
    }
    static int Coins() { return static_cast<int>(Balances().GetEarnedCurrency(CurrencyType::Simple)); }
    static int Gems() { return static_cast<int>(Balances().GetEarnedCurrency(CurrencyType::Premium)); }

    /// Eight amounts of coins that tell apart which segment was won: 11, 22 ... 88.
    static RewardList CoinsWheel() {
        RewardList rewards;
        for (int i = 1; i <= 8; ++i) {
            auto coins = Make<CurrencyReward>();
            coins->value = static_cast<float>(11 * i);
            // Equal weights, so that no segment is favoured over another.
            coins->weight = 10;
            rewards.push_back(coins);
        }
        return rewards;
    }

    // The rewards have to reach the controller before it proposes the wheel, as the screen opens
    // on them. With an empty list the controller keeps the set that it already has.
    void OpenWheel(const RewardList& rewards = {}) {
        SetFinishedLevels(2);
        if (!rewards.empty()) Roulette().SetLastRewardData(rewards);
        Roulette().Propose();
        Run("until screen SpinRoulette\nwait 0.5");
    }

    /// Long enough for a spin to end and its coins to land.
    void WaitForSpin() { Run("wait 6"); }
};

TEST_F(SpinRouletteScreenTest, TheFreeSpinIsTheOnlySpinButtonAndAfterItTheWheelOffersVideosAndGems) {
    BootMenu(Options);
    OpenWheel(CoinsWheel());
    EXPECT_TRUE(CanPress("FreeSpinButton"));
    EXPECT_FALSE(CanPress("CurrencySpinButton"));
    EXPECT_FALSE(CanPress("AdsSpinButton"));
    EXPECT_TRUE(CanPress("CloseButton"));
    // The countdown of twelve hours has already run for a moment, so its whole minutes read one
    // less.
    EXPECT_TRUE(Shows("11h:59m"));

    const int coins = Coins();
    Events();
    Run("press FreeSpinButton\nwait 0.1");
    EXPECT_EQ(CountEvents({"Wheel_start"}), 1);
    EXPECT_TRUE(Wheel()->IsSpinning());
    WaitForSpin();
    EXPECT_FALSE(Wheel()->IsSpinning());
    EXPECT_EQ(CountEvents({"Wheel_sector_win"}), 1);
    const int won = Coins() - coins;
    // The remainder rules out an amount that is no prize of this wheel, and the lower bound rules
    // out a spin that paid nothing.
    EXPECT_TRUE(won % 11 == 0 && won >= 11 && won <= 88) << won;
    EXPECT_FALSE(Roulette().IsFreeSpinAvailable());
    EXPECT_FALSE(CanPress("FreeSpinButton"));
    EXPECT_TRUE(CanPress("CurrencySpinButton"));
    EXPECT_TRUE(CanPress("AdsSpinButton"));

    // Without the gems for it, a spin for gems turns nothing and takes nothing.
    Balances().SetEarnedCurrency(CurrencyType::Premium, 5);
    Run("press CurrencySpinButton\nwait 0.2");
    EXPECT_FALSE(Wheel()->IsSpinning());
    EXPECT_EQ(Gems(), 5);
    // Takes down whatever the refused spin left on the screen, so that the wheel can be proposed
    // afresh.
    Screens().HideAll(true);
    Run("wait 0.5");

    Balances().SetEarnedCurrency(CurrencyType::Premium, 50);
    // No rewards are passed, so the coin prizes from the start of the test are still on the wheel
    // and the check by eleven holds again.
    OpenWheel();
    const int before = Coins();
    // The second press comes while the wheel turns. Taken as another spin it would leave 10 of the
    // 50 gems and not 30.
    Run("press CurrencySpinButton\nwait 0.1\npress CurrencySpinButton");
    WaitForSpin();
    EXPECT_EQ(Gems(), 30) << "twenty gems, once";
    const int paidWin = Coins() - before;
    EXPECT_TRUE(paidWin % 11 == 0 && paidWin >= 11 && paidWin <= 88) << paidWin;
}

TEST_F(SpinRouletteScreenTest, TheTimerSaysWhatItCountsDownToNewPrizesWhileTheFreeSpinWaitsThenTheNextFreeSpin) {
    BootMenu(Options);
    // The set is new and its free spin unused, so the one countdown stands for the next set of
    // prizes; using the spin changes the caption, not the place of the timer.
    OpenWheel(CoinsWheel());
    EXPECT_TRUE(Shows("New prizes in"));
    EXPECT_FALSE(Shows("Free spin in")) << "a free spin is there now";
    Run("press FreeSpinButton");
    WaitForSpin();
    EXPECT_TRUE(Shows("Free spin in"));
    EXPECT_FALSE(Shows("New prizes in"));
    // The twelve hours bring the next free spin, and the caption follows it.
    Run("clock 43200\nwait 6");
    EXPECT_TRUE(CanPress("FreeSpinButton"));
    EXPECT_TRUE(Shows("New prizes in"));
}

TEST_F(SpinRouletteScreenTest, TheMenuEntryNamesTheLevelThatOpensItAndTagsAWaitingFreeSpinInPlaceOfItsCountdown) {
    BootMenu(Options);
    struct Case {
        int finished;
        bool isFreeSpinAvailable;
        bool pressable, tagged;
        std::string pill;  // empty: no pill
    };
    // The entry opens with two finished levels. Below that the level pill shows even if a free
    // spin is flagged, as in the first case; from there on the flag chooses between the FREE tag
    // and the countdown.
    for (const Case& c : {Case{1, true, false, false, "LEVEL 3"}, Case{0, false, false, false, "LEVEL 3"},
                          Case{2, true, true, true, ""}, Case{5, false, true, false, "11h:59m"}}) {
        SCOPED_TRACE(c.finished);
        SetFinishedLevels(c.finished);
        Roulette().SetIsFreeSpinAvailable(c.isFreeSpinAvailable);
        // The menu is shown again in each round, so that its entry takes up the new level count
        // and flag.
        Screens().ForceShowScreen(ScreenType::MainMenu);
        Run("until screen MainMenu\nwait 1.2");
        EXPECT_EQ(CanPress("SpinRoulettePropose/Card"), c.pressable);
        EXPECT_EQ(Shows("FREE"), c.tagged);
        if (!c.pill.empty()) EXPECT_TRUE(Shows(c.pill));
        // Checked in all four cases, so the countdown must also be missing from the entry that is
        // still locked.
        EXPECT_EQ(Shows("11h:59m"), c.pill == "11h:59m") << "no countdown beside a waiting free spin";
    }
}

TEST_F(SpinRouletteScreenTest, TheGreyMenuEntryNamesItsLevelInTheLanguageChosenWhileTheMenuIsOpen) {
    BootMenu(Options);
    SetFinishedLevels(1);
    Screens().ForceShowScreen(ScreenType::MainMenu);
    Run("until screen MainMenu\nwait 1.2");
    ASSERT_TRUE(Shows("LEVEL 3"));
    // The menu is not shown again after this change, so the text can follow only if the open entry
    // renews it by itself.
    Localization::SetCurrentLanguage("French");
    Run("wait 1.2");
    EXPECT_TRUE(Shows("NIVEAU 3"));
    EXPECT_FALSE(Shows("LEVEL 3"));
    // The language is static, and the texts that other tests look for are English.
    Localization::SetCurrentLanguage("English");
}

TEST_F(SpinRouletteScreenTest, PressesDuringTheVideoGiveOneSpinAndOneWin) {
    BootMenu(Options);
    // With a free spin waiting the video button would not be offered.
    Roulette().SetIsFreeSpinAvailable(false);
    OpenWheel(CoinsWheel());
    const int coins = Coins();
    Run("press AdsSpinButton\nwait 0.1");
    // Presses whichever of these buttons still reacts. A button may be dead or alive during the
    // video; what counts is that one spin and one win come out in the end.
    for (const char* button : {"AdsSpinButton", "CurrencySpinButton", "CloseButton"}) {
        if (CanPress(button)) Run(std::string("press ") + button);
    }
    // The video must still be running after those presses, or they would not have tested what they
    // are for.
    EXPECT_TRUE(Run("state").At("ad").AsBool());
    driver->WaitUntil([this] { return !Run("state").At("ad").AsBool(); }, "the video did not end");
    Run("wait 0.1");
    // The same again once the video is over and its spin should be under way.
    for (const char* button : {"AdsSpinButton", "CurrencySpinButton", "FreeSpinButton"}) {
        if (CanPress(button)) Run(std::string("press ") + button);
    }
    WaitForSpin();
    const int won = Coins() - coins;
    EXPECT_TRUE(won % 11 == 0 && won >= 11 && won <= 88) << "one segment: " << won;
    EXPECT_EQ(Gems(), 0);
}

TEST_F(SpinRouletteScreenTest, AWinIsGrantedExactlyOnceWhereverTheGameIsKilledOrClosedDuringItsSpin) {
    // The store reaches the disk whole after a frame, so what a kill leaves is the store after some frame. Each round
    // flushes it there, keeps that save, and starts the game on it.
    std::set<int> wins;
    // Steps of 50 ms from 0 to 110 put the kill anywhere from the press itself to 5.5 seconds
    // after it, in 111 rounds.
    for (int step = 0; step <= 110; ++step) {
        // Each round starts from a new player, so no coins, spent spin or held win of the round
        // before can reach this one.
        BootNewPlayer(std::string("--pref sessions_count=3 ") + Options);
        Run("until screen MainMenu\nwait 1");
        OpenWheel(CoinsWheel());
        const int coins = Coins();
        Run("press FreeSpinButton");
        if (step > 0) Run("wait " + std::to_string(step * 0.05));
        // An assertion inside Kill would leave only Kill; this wrapper makes such a failure end
        // the test too.
        ASSERT_NO_FATAL_FAILURE(Kill());

        // Boots on the save that the kill left behind, so the coins above the balance noted before
        // the spin are the win paid by this start.
        Boot(std::string("--pref sessions_count=3 ") + Options);
        Run("until screen MainMenu\nwait 1");
        const int won = Coins() - coins;
        EXPECT_TRUE(won % 11 == 0 && won >= 11 && won <= 88) << "killed " << step * 50 << " ms in: " << won;
        EXPECT_FALSE(Roulette().IsFreeSpinAvailable());
        // The held win must be gone once it is paid, otherwise the start after this one would pay
        // it again.
        EXPECT_FALSE(Roulette().HasHeldSpinReward());
        wins.insert(won);
    }
    // A single amount over all rounds also shows that the moment of the kill has no influence on
    // the prize.
    EXPECT_EQ(wins.size(), 1u) << "every round spins the same wheel with the same seed";

    // Closed in the middle of the spin: the game's own way out grants the win too.
    BootNewPlayer(std::string("--pref sessions_count=3 ") + Options);
    Run("until screen MainMenu\nwait 1");
    OpenWheel(CoinsWheel());
    const int coins = Coins();
    Run("press FreeSpinButton\nwait 1.5");
    BootMenu(Options);
    // Same new player, same wheel and same seed as in the loop, so the amount has to be the one
    // found there and not merely some prize.
    EXPECT_EQ(Coins() - coins, *wins.begin());
    // The spin did not get to show it either, so the next menu does, as after a kill.
    Run("wait 1");
    EXPECT_TRUE(Screens().IsScreenActive(ScreenType::SpinReward));
}

TEST_F(SpinRouletteScreenTest, EachSpinsWinIsClaimedByTheStoredCountOfSpinsAlsoWhenTheNextGamePaysIt) {
    BootMenu(Options);
    // Enough for the two gem spins below at twenty each: 50, then 30, then 10.
    Balances().SetEarnedCurrency(CurrencyType::Premium, 50);
    OpenWheel(CoinsWheel());
    Events();
    Run("press FreeSpinButton");
    WaitForSpin();
    Run("press CurrencySpinButton");
    WaitForSpin();
    // The same segment may come up twice; each spin is a claim of its own.
    EXPECT_EQ(Grants(), (std::vector<std::string>{"Simple spinroulette:spin:1", "Simple spinroulette:spin:2"}));

    // A spin cut short by a restart is paid by the next game under the name that its own end would have given.
    Run("press CurrencySpinButton\nwait 1");
    // The kill has to hit a spin whose win is still held, or the next game would have nothing to
    // pay.
    ASSERT_TRUE(Roulette().HasHeldSpinReward());
    ASSERT_NO_FATAL_FAILURE(Kill());
    Boot(Options);
    Run("until screen MainMenu\nwait 1");
    EXPECT_FALSE(Roulette().HasHeldSpinReward());
    // The number goes on from the two spins before the kill, so the count of spins was stored with
    // the save and not started again at one.
    EXPECT_EQ(Grants(), std::vector<std::string>{"Simple spinroulette:spin:3"});
}

TEST_F(SpinRouletteScreenTest, ASkinThatAKilledSpinWonShowsAloneAtTheNextMenuUntilItsButtonPutsItOn) {
    BootMenu(Options);
    auto katana = Make<WeaponSkinReward>();
    katana->skinType = WeaponSkinType::KatanaDefault;
    katana->weight = 10;
    // All eight segments hold the same skin, so the prize is certain wherever the wheel stops.
    OpenWheel(RewardList(8, katana));
    const WeaponType weapon = IngameData::Settings().weaponSkinSettings->GetWeaponType(WeaponSkinType::KatanaDefault);
    const WeaponSkinType worn = Player().GetCurrentWeaponSkin(weapon);
    // If the katana were worn from the start, the checks that it is not put on early would mean
    // nothing.
    ASSERT_NE(worn, WeaponSkinType::KatanaDefault);
    Run("press FreeSpinButton\nwait 1");
    ASSERT_TRUE(Roulette().HasHeldSpinReward());
    ASSERT_NO_FATAL_FAILURE(Kill());

    // Looked up at each call, because the test boots several times and an earlier popup belongs to
    // a game that is gone.
    const auto popup = [] { return Screens().LoadedScreen(ScreenType::SpinReward); };
    const auto face = [&](std::string_view name) {
        return popup()->transform->Find(std::string("Panel/") + std::string(name))->sceneObject->IsActiveSelf();
    };
    // Killed again while the popup shows, the next start shows it again and grants nothing.
    for (int start = 0; start < 2; ++start) {
        SCOPED_TRACE(start);
        Boot(Options);
        // Empties the log at each start, so that the check after the loop speaks of the second
        // start alone.
        Events();
        Run("until screen MainMenu\nwait 2");
        ASSERT_TRUE(Screens().IsScreenActive(ScreenType::SpinReward));
        EXPECT_TRUE(face("Single")) << "a single skin stands on its own";
        EXPECT_FALSE(face("Several"));
        EXPECT_TRUE(Shops().WeaponSkins()->IsBought(WeaponSkinType::KatanaDefault));
        EXPECT_EQ(Player().GetCurrentWeaponSkin(weapon), worn) << "owned, and put on only by the popup's button";
        // Only the first start is killed. The second is left running with its popup open, for the
        // button press after the loop.
        if (start == 0) ASSERT_NO_FATAL_FAILURE(Kill());
    }
    EXPECT_EQ(Grants(), std::vector<std::string>{}) << "granted at the first start only";
    Run("press ApplyButton\nwait 1");
    EXPECT_EQ(Player().GetCurrentWeaponSkin(weapon), WeaponSkinType::KatanaDefault);
    EXPECT_FALSE(Screens().IsScreenActive(ScreenType::SpinReward));

    // One more start on the same save: the button must have cleared the stored popup as well as
    // closed the one on the screen.
    Boot(Options);
    Run("until screen MainMenu\nwait 2");
    EXPECT_FALSE(Screens().IsScreenActive(ScreenType::SpinReward)) << "seen once the button was pressed";
}

TEST_F(SpinRouletteScreenTest, ARefreshDuringASpinWaitsForItAndThenTurnsTheWheelToTheNewSegments) {
    BootMenu(Options);
    OpenWheel(CoinsWheel());
    Run("press FreeSpinButton\nwait 1");
    // The twelve hours pass while the wheel turns: the refresh waits for the end of the spin.
    Run("clock 43200\nwait 0.2");
    // The controller has taken the new set and the free spin already, while the wheel on the
    // screen is still turning for the old prize.
    EXPECT_TRUE(Roulette().IsFreeSpinAvailable());
    EXPECT_EQ(Roulette().ShowsCount(), 2);
    const RewardList fresh = Roulette().LastRewardData();
    // The first prize must no longer be the 11 coins of the old set. A prize of another kind gives
    // a null pointer, so the cast is tested before the value is read.
    EXPECT_FALSE(dynamic_cast<CurrencyReward*>(fresh[0].get()) != nullptr &&
                 dynamic_cast<CurrencyReward*>(fresh[0].get())->value == 11.0f);
    // About 4.1 seconds after the press: the first spin is over, and the refresh spin is still
    // waiting for its delay. Half a second later it has begun.
    Run("wait 2.9");
    EXPECT_FALSE(Wheel()->IsSpinning()) << "the reward spin has ended";
    Run("wait 0.5");
    EXPECT_TRUE(Wheel()->IsSpinning()) << "and the refresh spin follows it after its delay";
    Run("wait 4");
    EXPECT_FALSE(Wheel()->IsSpinning());
    EXPECT_EQ(Wheel()->CurrentReward().size(), fresh.size());
    EXPECT_TRUE(CanPress("FreeSpinButton")) << "the free spin is back on the wheel";
    EXPECT_FALSE(CanPress("AdsSpinButton"));
}

TEST_F(SpinRouletteScreenTest, ARefreshWhileTheWheelIsOpenShowsThePlayersCopyAndLeavesTheSettingsRecordsAlone) {
    BootMenu(Options);
    // A small set of settings with two prizes in a pack and a delay of half a second, so that the
    // new set differs from the eight on the wheel by its size alone.
    Assets::AddDocument("test/TwoWheel", Json::Parse(R"({"class": "SpinRouletteSettings", "rewardCountInPack": 2,
        "refreshRewardDelayForSpinningState": 0.5, "refreshSpinSettings": {"rotateDuration": 1},
        "sequenceData": [{"currencyReward": [{"currencyType": "Simple", "value": 3, "weight": 10},
                                             {"currencyType": "Premium", "value": 7, "weight": 10}]}]})"));
    const Ref<SpinRouletteSettings> two = Assets::Load<SpinRouletteSettings>("test/TwoWheel");
    // A second controller, built on the small settings. Its refresh must reach the wheel on the
    // screen, though that was opened through the game's own controller.
    const auto controller =
        Make<SpinRouletteController>(two, nullptr, Game().AbTestService(), Game().CommonStatisticService());
    OpenWheel();
    controller->OnShouldRefreshRoulette();
    Run("wait 0.2");
    // 0.2 seconds lie within the delay of 0.5; the next wait brings the time to 0.7, and the two
    // prizes are there.
    EXPECT_EQ(Wheel()->CurrentReward().size(), 8u) << "the new set shows only after its delay";
    Run("wait 0.5");

    const RewardList authored = two->GetRewardPack(0);
    const RewardList& shown = Wheel()->CurrentReward();
    ASSERT_EQ(shown.size(), 2u);
    for (const auto& reward : shown) {
        // Looks for the same object, not for equal amounts: the wheel may show the same prizes,
        // but only as copies.
        EXPECT_EQ(std::ranges::count(authored, reward), 0) << "a record of the settings is on the wheel";
        const auto& currency = dynamic_cast<const CurrencyReward&>(*reward);
        // Either prize is accepted for either record, so the order in which the wheel holds them
        // is left open.
        EXPECT_TRUE((currency.currencyType == CurrencyType::Simple && currency.value == 3) ||
                    (currency.currencyType == CurrencyType::Premium && currency.value == 7));
    }
}

TEST_F(SpinRouletteScreenTest, InOneRewardModeTheWheelSpinsOnceAndClosesItselfAfterTheReward) {
    BootMenu(Options);
    SetFinishedLevels(2);
    Roulette().SetLastRewardData(CoinsWheel());
    bool ended = false;
    bool hidden = false;
    SpinRouletteSettings& wheel = *IngameData::Settings().spinRouletteSettings;
    // Both callbacks write to locals of this test, one when the wheel is hidden and one when the
    // proposal ends; the last checks want both to have run.
    Roulette().InstantPropose({&wheel, [&] { hidden = true; }}, &wheel, -1, {&wheel, [&] { ended = true; }});
    Run("until screen SpinRoulette\nwait 0.5");
    EXPECT_TRUE(Roulette().ShouldGetOnlyOneReward());
    EXPECT_TRUE(CanPress("FreeSpinButton"));
    // There is no way out before the spin, so the prize cannot be missed.
    EXPECT_FALSE(CanPress("CloseButton"));
    EXPECT_FALSE(Wheel()->transform->Find("Panel/Timer")->sceneObject->IsActiveSelf()) << "no timer";
    EXPECT_FALSE(CanPress("AdsSpinButton"));

    Run("press FreeSpinButton");
    EXPECT_FALSE(Roulette().IsFreeSpinAvailable()) << "the menu's wheel loses its free spin too";
    // The spin is over by now, yet the wheel is still up, which is when a second free spin could
    // wrongly appear.
    Run("wait 4.3");
    EXPECT_FALSE(CanPress("FreeSpinButton")) << "one spin only";
    Run("wait 1");
    // A skin is shown in its popup first; coins close the wheel on their own.
    if (CanPress("ApplyButton")) Run("press ApplyButton");
    Run("wait 4");
    EXPECT_TRUE(ended && hidden);
    EXPECT_FALSE(Screens().IsScreenActive(ScreenType::SpinRoulette));
}

TEST_F(SpinRouletteScreenTest, ASeasonWheelRewardWithoutItsSettingsCallsBackAndOneOfAnotherKindIsLeftAlone) {
    BootMenu(Options);
    int claims = 0;
    Events();
    // Without settings there is no wheel to show. The helper reports that and calls back at once,
    // so whoever waits for the reward can go on.
    const auto missing = Make<SpinRouletteRewardApplyHelper<SpinRouletteCashReward>>(nullptr);
    missing->ApplyReward(Make<SpinRouletteCashReward>(), {missing.get(), [&] { ++claims; }});
    // No frame has run since the call, so the callback must come from within ApplyReward.
    EXPECT_EQ(claims, 1);
    EXPECT_EQ(CountEvents({"SpinRouletteSettings is NULL."}), 1);

    const auto cash =
        Make<SpinRouletteRewardApplyHelper<SpinRouletteCashReward>>(IngameData::Settings().spinRouletteSettings);
    // This helper is made for the cash reward and gets the skin reward: it must neither open a
    // wheel nor call back, so the count stays at one.
    cash->ApplyReward(Make<SpinRouletteSkinReward>(), {cash.get(), [&] { ++claims; }});
    Run("wait 1");
    EXPECT_EQ(claims, 1);
    EXPECT_FALSE(Screens().IsScreenActive(ScreenType::SpinRoulette));
}

TEST_F(SpinRouletteScreenTest, ASeasonWheelLeavesForItsSceneSpinsOnceAndWithoutACallbackGoesBackToTheMenu) {
    BootMenu(Options);
    SpinRouletteSettings& wheel = *IngameData::Settings().spinRouletteSettings;
    // The last argument is the callback. With none given, the wheel itself has to lead back to the
    // menu after its spin.
    Game().ProposalsLoader()->SpinRouletteRewardDataShow(GameMode::Draw, &wheel, nullptr);
    Run("until screen SpinRoulette\nwait 0.5");
    // The wheel is on the screen in either scene, so the title in the state tells whether the menu
    // was really left.
    EXPECT_EQ(Run("state").At("level").At("title"), "scene_roulette");
    EXPECT_TRUE(Roulette().ShouldGetOnlyOneReward());
    Run("press FreeSpinButton\nwait 5");
    if (CanPress("ApplyButton")) Run("press ApplyButton");
    Run("until screen MainMenu\nwait 0.5");
    EXPECT_EQ(Run("state").At("level").At("title"), "scene_menu");

    // The season's wheel reward ends on the season's screen, and never calls back.
    int claims = 0;
    const auto cash = Make<SpinRouletteRewardApplyHelper<SpinRouletteCashReward>>(&wheel);
    cash->ApplyReward(Make<SpinRouletteCashReward>(), {cash.get(), [&] { ++claims; }});
    Run("until screen SpinRoulette\nwait 0.5\npress FreeSpinButton\nwait 5");
    if (CanPress("ApplyButton")) Run("press ApplyButton");
    // The way out differs from the first half: this time the screen after the wheel is the
    // season's, not the main menu.
    Run("until screen SeasonEventScreen");
    EXPECT_EQ(claims, 0);
}

TEST_F(SpinRouletteScreenTest, AShortSetFillsTheFirstSegmentsAndAWheelOfOwnedSkinsWinsNothing) {
    BootMenu(Options);
    OpenWheel(CoinsWheel());
    // A copy of the set, kept because the wheel's own rewards are replaced by the next call.
    const RewardList eight = Wheel()->CurrentReward();
    RewardList six = CoinsWheel();
    six.resize(6);
    Wheel()->SetReward(six);
    const auto segments = Wheel()->GetComponentsInChildren<SkeletonRouletteElement>();
    ASSERT_EQ(segments.size(), 8u);
    // The six prizes go to the segments in order, each as the very object that was passed in.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(segments[i]->RewardData(), six[i]);
    EXPECT_EQ(segments[6]->RewardData().get(), eight[6].get()) << "the last two keep what they showed";
    EXPECT_EQ(segments[7]->RewardData().get(), eight[7].get());

    // Nothing on this wheel can be granted any more: it turns, and nothing is won.
    auto katana = Make<WeaponSkinReward>();
    katana->skinType = WeaponSkinType::KatanaDefault;
    katana->weight = 10;
    // Opening the skin makes it owned, and with the same reward on all eight segments none is left
    // that could be won.
    katana->Open();
    Wheel()->SetReward(RewardList(8, katana));
    const int coins = Coins();
    Events();
    Run("press FreeSpinButton\nwait 0.2");
    // The missing prize must not stop the wheel from turning; it shows only in the log, the
    // unchanged coins and the absent popup.
    EXPECT_TRUE(Wheel()->IsSpinning());
    Run("wait 5");
    EXPECT_EQ(CountEvents({"Randomized reward is NULL."}), 1);
    EXPECT_EQ(Coins(), coins);
    EXPECT_FALSE(Screens().IsScreenActive(ScreenType::SpinReward)) << "no popup for a win that is not there";
    EXPECT_TRUE(CanPress("AdsSpinButton")) << "the wheel goes on";
}

}  // namespace
}  // namespace Inkvale
