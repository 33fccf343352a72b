/*
 * Plays whole visits to the season's track: the reveal of a newly reached level, claims, closing,
 * restarts and a kill in the middle. StartWithPointsForLevelOne leaves one level still to be
 * revealed, Open clears the events and shows the screen, and TrailsAndSounds then counts what the
 * reveal played. The season's saved list of rewards to open decides whether a reveal is still
 * owed, so the restart tests compare it with coins and claims. Other tests check the layout of the
 * balances, the banner and the visits that start from a reward.
 */
#include <filesystem>

#include "core/enums/CurrencyType.h"
#include "engine/text/UiText.h"
#include "engine/ui/controls/Button.h"
#include "events/EventLookups.h"
#include "events/boltreach/BoltreachProposeController.h"
#include "events/seasonevent/SeasonEventProposeController.h"
#include "events/seasonevent/ui/UiSeasonEventBar.h"
#include "events/seasonevent/ui/UiSeasonEventRewardElement.h"
#include "events/seasonevent/ui/UiSeasonEventScreen.h"
#include "foundation/preferences/CustomPreferenceStore.h"
#include "gameflow/proposal/rewards/CurrencyReward.h"
#include "gameflow/proposal/rewards/ForcemeterReward.h"
#include "gameflow/proposal/rewards/SpinRouletteReward.h"
#include "ui/LayoutChecks.h"
#include "ui/MenuFixture.h"

namespace Inkvale {
namespace {

using enum SeasonEventRewardType;

constexpr std::string_view TrailSound = "Wheel_win_flying_collect";
/// Played once at the bar as each trail sets out.
constexpr std::string_view TrailStart = "FxGUISeasonPassRhombBarBeforeTrail";

/// A season whose first level has been shown, with points for the second: its screen opens on a reveal.
class SeasonEventScreenTest : public MenuFixture {
protected:
    void StartWithPointsForLevelOne() {
        // A second season, whose preview can be closed; the wheel would press its own entry first.
        BootMenu(
            "--ab isSpinRouletteProposalAvailable=false --ab isMonopolyAvailable=false --pref mansion_forceshow=1 "
            "--pref season_event_show_counter=1");
        SetFinishedLevels(25);
        Season().AttemptStartProposal();
        ASSERT_TRUE(Season().IsActive());
        // The menu presses the entry of an event that has just started.
        Run("until screen SeasonEventPreview\nwait 1\npress CloseButton\nuntil screen MainMenu\nwait 1");
        // Done before the points are added, so that the first level counts as shown and the second
        // does not. The other way round no reveal would be left to play.
        Season().MarkAllReachedRewardAnimated();
        Balances().AddCurrency(CurrencyType::SeasonEventPoints, 6);
    }

    static SeasonEventProposeController& Season() { return *EventLookups::Season(*Game().ProposalService()); }
    static float Coins() { return Balances().GetEarnedCurrency(CurrencyType::Simple); }
    /// The coins of the first free reward.
    static float FirstReward() {
        // The cast is to a reference, so a first reward that is no currency throws instead of
        // giving a wrong amount.
        return dynamic_cast<const CurrencyReward&>(*Season().GetGeneratedReward(Simple).at(0)).value;
    }

    Ref<UiSeasonEventScreen> Open() {
        // Clears what happened before, so the next count covers this opening only.
        Events();
        Screens().ForceShowScreen(ScreenType::SeasonEventScreen);
        // Short enough that the reveal is still running when the screen is returned. Tests that
        // want it finished wait another three seconds.
        Run("wait 0.6");
        return Screens().LoadedScreen<UiSeasonEventScreen>(ScreenType::SeasonEventScreen);
    }

    /// How many trails set out, and how many looping sounds began, since the last look.
    std::pair<int, int> TrailsAndSounds() {
        int trails = 0;
        int sounds = 0;
        // Reading empties the list, so a second call with nothing new gives 0 and 0. Each event is
        // searched as text, which finds the name in whichever field it stands.
        for (const Json& event : Events()) {
            const std::string dump = event.Dump();
            trails += dump.find(TrailStart) != std::string::npos;
            sounds += dump.find(TrailSound) != std::string::npos;
        }
        return {trails, sounds};
    }

    // Raises the click on the cell's button without a pointer, so it also reaches a cell while the
    // reveal is running.
    static void Claim(UiSeasonEventScreen& screen, SeasonEventRewardType row, int index) {
        screen.Row(row).at(index)->ReceiveButton()->OnClick.Raise();
    }

    /// The saved store as it is on disk now, which is what a kill leaves.
    void KeepSaveAsOnDisk() {
        // The process number keeps test processes that run at the same time out of each other's
        // folder. An old folder is removed first, as copying onto an existing file is an error.
        kept = std::filesystem::temp_directory_path() / ("season_kill_" + std::to_string(::getpid()));
        std::filesystem::remove_all(kept);
        std::filesystem::create_directories(kept);
        // Matching the start of the name also takes along files that stand beside the store under
        // a longer name, so that the copy is one consistent state.
        for (const auto& entry : std::filesystem::directory_iterator(saves.Path())) {
            if (entry.path().filename().string().starts_with("prefs.db"))
                std::filesystem::copy(entry.path(), kept / entry.path().filename());
        }
    }

    // To be called after Quit, so that whatever quitting wrote is replaced by the kept state. The
    // present files are deleted before the copying, as a leftover beside the store would not
    // belong to it. The kept folder is gone afterwards, so each call needs a new KeepSaveAsOnDisk.
    void RestoreKeptSave() {
        for (const auto& entry : std::filesystem::directory_iterator(saves.Path())) {
            if (entry.path().filename().string().starts_with("prefs.db")) std::filesystem::remove(entry.path());
        }
        for (const auto& entry : std::filesystem::directory_iterator(kept))
            std::filesystem::copy(entry.path(), saves.Path() / entry.path().filename());
        std::filesystem::remove_all(kept);
    }

    std::filesystem::path kept;
};

// The widest amount is the hard case here: 888880 is shown as 888.88K. It must stay inside its own
// bar and clear of the icon, while the bars stay clear of both buttons and of one another.
TEST_F(SeasonEventScreenTest, FourBalancesFitBetweenTheButtonsEachAmountBesideItsIcon) {
    // With the mansion and the dice board about, all four balances show; the coins take the widest amount.
    BootMenu(
        "--ab isSpinRouletteProposalAvailable=false --ab isBoltreachSpinOffAvailable=false --pref mansion_forceshow=1 "
        "--pref monopoly_force_show=1 "
        "--pref season_event_show_counter=1 --pref skulls_count=888880");
    SetFinishedLevels(25);
    Season().AttemptStartProposal();
    Run("until screen SeasonEventPreview\nwait 1\npress CloseButton\nuntil screen MainMenu\nwait 1");
    Balances().AddCurrency(CurrencyType::MansionHammers, 5);
    Balances().AddCurrency(CurrencyType::RollBones, 8);
    const Ref<UiSeasonEventScreen> screen = Open();
    ASSERT_TRUE(screen);
    Run("wait 3");
    const Transform& hud = *screen->transform->Find("Hud");
    const Rect close = Layout::WorldRect(*screen->transform, "CloseButton");
    const Rect info = Layout::WorldRect(*screen->transform, "InfoButton");
    std::vector<Rect> bars;
    for (const std::string bar : {"Coins", "Gems", "Hammers", "Dice"}) {
        SCOPED_TRACE(bar);
        ASSERT_TRUE(hud.Find(bar)->sceneObject->IsActiveSelf());
        const Rect amount = Layout::DrawnBounds<UiText>(hud, bar + "/Label");
        EXPECT_TRUE(Layout::Apart(amount, Layout::DrawnBounds(hud, bar + "/Icon")));
        const Rect pill = Layout::WorldRect(hud, bar);
        EXPECT_TRUE(Layout::Inside(amount, pill));
        EXPECT_TRUE(Layout::Apart(pill, close));
        EXPECT_TRUE(Layout::Apart(pill, info));
        // Each bar is compared with those before it, which covers every pair once: 0, 1, 2 and 3
        // checks make six for the four bars.
        for (const Rect& other : bars) EXPECT_TRUE(Layout::Apart(pill, other));
        bars.push_back(pill);
    }
    EXPECT_TRUE(Shows("888.88K"));
}

TEST_F(SeasonEventScreenTest, WithTheBannerUpTheTrackAndItsCellsEndAboveIt) {
    StartWithPointsForLevelOne();
    // The banner comes some thirty seconds after a won level, and an interstitial for the idle player with it.
    Run("advance 1\nwait 40");
    ASSERT_TRUE(BannerHelper::BannerIsShown());
    // The track may already be up after the long wait, and it is opened only if it is not.
    if (!Screens().IsScreenActive(ScreenType::SeasonEventScreen)) Open();
    Run("wait 4");
    const Ref<UiSeasonEventScreen> screen = Screens().LoadedScreen<UiSeasonEventScreen>(ScreenType::SeasonEventScreen);
    ASSERT_TRUE(screen);
    // The banner is given in screen terms, so the track's view is measured with OnScreen too and
    // not by its world rectangle.
    const Rect banner = Layout::BannerOnScreen();
    // The cells are drawn only inside the track's view, which ends above the banner.
    EXPECT_TRUE(Layout::Apart(Layout::OnScreen(*screen->transform->Find("Track/Viewport")), banner));
    EXPECT_TRUE(Layout::Apart(Layout::OnScreen(*screen->transform->Find("Track/Viewport")),
                              Layout::OnScreen(*screen->transform->Find("Header"))));
}

TEST_F(SeasonEventScreenTest, TheLightsOfThePrizesBannerBlinkBehindItsName) {
    StartWithPointsForLevelOne();
    const Ref<UiSeasonEventScreen> screen = Open();
    ASSERT_TRUE(screen);
    const Transform& banner = *screen->transform->Find("Header/Prize/Banner");
    const auto lights = Layout::EffectSystems(*screen->transform, "FxGUISeasonPassHeaderShine");
    // Without this an effect that is missing altogether would pass, as the loop would have nothing
    // to check.
    ASSERT_FALSE(lights.empty());
    for (const Transform* system : lights) EXPECT_TRUE(Layout::DrawnBehind(*system, banner));
}

// The reveal can be asked for from several places while it runs. It must still play one trail and
// one sound, and leave no work behind in the screen or in the season.
TEST_F(SeasonEventScreenTest, TheRevealPlaysOnceWhateverCallsItAndOpensTheReachedLevel) {
    StartWithPointsForLevelOne();
    const Ref<UiSeasonEventScreen> screen = Open();
    ASSERT_TRUE(screen);
    ASSERT_TRUE(screen->IsRevealRunning());
    // The bar calls again at the prize's lap, and a claim plays it anew: no second trail, sound or set of steps.
    screen->OnLastLapFilled();
    screen->OnLastLapFilled();
    Run("wait 0.3");
    // Both direct calls and the bar's own call lie before this count, so a second trail or sound
    // would show up here.
    EXPECT_EQ(TrailsAndSounds(), std::make_pair(1, 1));
    // Closing is held while the cells wait for their opening.
    Run("press CloseButton\nwait 0.2");
    EXPECT_TRUE(Screens().IsScreenActive(ScreenType::SeasonEventScreen));

    Run("wait 3");
    EXPECT_FALSE(screen->IsRevealRunning());
    EXPECT_FALSE(screen->IsTrailSoundPlaying());
    EXPECT_EQ(screen->ElementsToAnimateCount(), 0u);
    // The count above has emptied the list, so this covers only the time since, in which nothing
    // may start again.
    EXPECT_EQ(TrailsAndSounds(), std::make_pair(0, 0));
    EXPECT_TRUE(Season().GetClaimRewardData(Simple)->rewardsToAnimateOpen.empty());
    // Six points reach index 1. It waits because index 0 is not claimed yet, and index 2 is still
    // out of reach.
    EXPECT_EQ(screen->Row(Simple)[1]->CurrentState(), SeasonEventCellState::ReachedCanNotClaim);
    EXPECT_EQ(screen->Row(Simple)[0]->CurrentState(), SeasonEventCellState::ReadyToClaim);
    EXPECT_EQ(screen->Row(Simple)[2]->CurrentState(), SeasonEventCellState::NotReached);
    // Six points end exactly on a level, so the bar stands empty at the start of the next lap and
    // not full at the end of the last.
    EXPECT_FLOAT_EQ(screen->Bar()->FillAmount(), 0.0f);

    // Now it closes, once, back to the menu.
    Run("press CloseButton\nwait 2");
    EXPECT_FALSE(Screens().IsScreenActive(ScreenType::SeasonEventScreen));
    // A single showing of the menu also rules out that the press held back earlier is carried out
    // late as a second closing.
    EXPECT_EQ(CountEvents({"MainMenu", "show"}), 1);
}

// Two presses in a row with no time between them: the second finds the reward already claimed and
// must not pay again.
TEST_F(SeasonEventScreenTest, AClaimDuringTheRevealGrantsOnceAndStartsNoSecondReveal) {
    StartWithPointsForLevelOne();
    const float coins = Coins();
    const Ref<UiSeasonEventScreen> screen = Open();
    ASSERT_TRUE(screen && screen->IsRevealRunning());
    Claim(*screen, Simple, 0);
    Claim(*screen, Simple, 0);
    Run("wait 3");
    EXPECT_EQ(Coins(), coins + FirstReward());
    EXPECT_TRUE(Season().IsRewardClaimed(Simple, 0));
    EXPECT_EQ(TrailsAndSounds(), std::make_pair(1, 1));
    EXPECT_FALSE(screen->IsTrailSoundPlaying());
    // The claim opens the next cell although the reveal of that same cell was under way, so it
    // ends ready and not in the waiting state the reveal alone would leave.
    EXPECT_EQ(screen->Row(Simple)[1]->CurrentState(), SeasonEventCellState::ReadyToClaim);
    EXPECT_EQ(screen->Row(Simple)[0]->CurrentState(), SeasonEventCellState::Claimed);
}

// Claim and reveal are kept apart: the claim is settled at once and survives the restart, while a
// reveal that did not finish is still owed and plays from the start.
TEST_F(SeasonEventScreenTest, ARevealCutShortByARestartPlaysAgainAndTheClaimsStay) {
    StartWithPointsForLevelOne();
    const float coins = Coins();
    Ref<UiSeasonEventScreen> screen = Open();
    ASSERT_TRUE(screen && screen->IsRevealRunning());
    Claim(*screen, Simple, 0);
    Run("wait 0.1");

    // Goes on from the saved state, with no season counter set anew.
    BootMenu("--ab isMonopolyAvailable=false --pref mansion_forceshow=1");
    EXPECT_EQ(Coins(), coins + FirstReward());
    EXPECT_TRUE(Season().IsRewardClaimed(Simple, 0));
    // The list is cleared when the reveal has finished. Here it was cut off after about 0.7
    // seconds, so the level is still in it.
    EXPECT_FALSE(Season().GetClaimRewardData(Simple)->rewardsToAnimateOpen.empty());
    screen = Open();
    ASSERT_TRUE(screen && screen->IsRevealRunning());
    Run("wait 3");
    EXPECT_EQ(TrailsAndSounds(), std::make_pair(1, 1));
    EXPECT_FALSE(screen->IsTrailSoundPlaying());
    EXPECT_TRUE(Season().GetClaimRewardData(Simple)->rewardsToAnimateOpen.empty());
    EXPECT_EQ(Coins(), coins + FirstReward());
}

// A kill may lose the claim or keep it, but the coins must agree with whichever happened. Claimed
// without coins, or coins without the claim, would mean that the two were saved apart.
TEST_F(SeasonEventScreenTest, AKillDuringTheRevealKeepsEachClaimWithItsGrant) {
    StartWithPointsForLevelOne();
    const float coins = Coins();
    const Ref<UiSeasonEventScreen> screen = Open();
    ASSERT_TRUE(screen && screen->IsRevealRunning());
    Claim(*screen, Simple, 0);
    // A change reaches the disk within a second; the kill comes during the trail's steps.
    for (const double seconds : {0.05, 1.2}) {
        // The first round is killed almost at once, when the claim may not have been written yet.
        // The second waits longer than the second that a write can take.
        SCOPED_TRACE(seconds);
        Run("wait " + std::to_string(seconds));
        KeepSaveAsOnDisk();
        // The order matters: the files are copied while the game runs, then it quits, and then the
        // copy replaces what quitting saved. This leaves the disk as a kill would.
        Quit();
        RestoreKeptSave();
        BootMenu(
            "--ab isSpinRouletteProposalAvailable=false --ab isMonopolyAvailable=false --pref mansion_forceshow=1");
        // Either answer is allowed, and the expected coins follow from it.
        const bool isClaimed = Season().IsRewardClaimed(Simple, 0);
        EXPECT_EQ(Coins(), coins + (isClaimed ? FirstReward() : 0.0f));
        const Ref<UiSeasonEventScreen> again = Open();
        ASSERT_TRUE(again);
        Run("wait 3");
        // Pairs are compared by the first number and then by the second, so both no reveal and a
        // single one pass here, while two trails do not.
        EXPECT_LE(TrailsAndSounds(), std::make_pair(1, 1));
        EXPECT_FALSE(again->IsTrailSoundPlaying());
        if (!isClaimed) Claim(*again, Simple, 0);
        Run("wait 1.5");
        // The total is one grant whether the claim survived or was made again. The starting amount
        // can therefore serve for both rounds.
        EXPECT_EQ(Coins(), coins + FirstReward());
        EXPECT_TRUE(Season().IsRewardClaimed(Simple, 0));
        Run("press CloseButton\nwait 2");
        // The next round quits a running game, so one is booted here. It starts with the reward
        // already claimed.
        BootMenu(
            "--ab isSpinRouletteProposalAvailable=false --ab isMonopolyAvailable=false --pref mansion_forceshow=1");
        Events();
    }
}

// Some rewards are played on a screen of their own. For each kind the claim must lead there, be
// recorded, and bring the player back to the track.
TEST_F(SeasonEventScreenTest, AForceMeterOrAWheelOnTheTrackPlaysItsOwnVisitWithTheSeasonsPackAndComesBack) {
    // A reward to put into the first cell, and the script that plays its visit. The three wheel
    // rewards share one script.
    struct Case {
        std::shared_ptr<RewardData> reward;
        std::string_view visit;
    };
    const std::string forceMeter =
        "until screen ForceMeter\nwait 0.5\npress HitButton\nwait 6\nuntil screen SpinReward";
    const std::string wheel = "until screen SpinRoulette\nwait 0.5\npress FreeSpinButton\nwait 5";
    const Case cases[] = {{Make<ForcemeterReward>(), forceMeter},
                          {Make<SpinRouletteCashReward>(), wheel},
                          {Make<SpinRouletteSkinReward>(), wheel},
                          {Make<SpinRouletteWaiponReward>(), wheel}};
    for (const Case& one : cases) {
        SCOPED_TRACE(EnumName(one.reward->Type()));
        // Each on a save of its own.
        if (driver) {
            // Quit comes before the folder is emptied, so that what the closing game writes is
            // removed as well. On the first pass there may be no game to quit.
            Quit();
            for (const auto& entry : std::filesystem::directory_iterator(saves.Path()))
                std::filesystem::remove_all(entry.path());
        }
        StartWithPointsForLevelOne();
        const float coins = Coins();
        const Ref<UiSeasonEventScreen> screen = Open();
        ASSERT_TRUE(screen);
        Run("wait 3");
        // Replaces the reward of the first cell once the reveal is over, so that the claim plays
        // this case and not the reward the season had generated.
        screen->Row(Simple).at(0)->SetupReward(one.reward);
        Claim(*screen, Simple, 0);
        // Each is played with the season's own pack, and the track opens again after it.
        Run(std::string(one.visit) + "\nwait 1");
        // The button is offered by some of the visits only, so it is pressed when it can be.
        if (CanPress("ApplyButton")) Run("press ApplyButton");
        Run("until screen SeasonEventScreen\nwait 3");
        EXPECT_TRUE(Season().IsRewardClaimed(Simple, 0));
        // Not every one of these rewards pays coins, so the check is only that none are lost.
        EXPECT_GE(Coins(), coins);
        Run("press CloseButton\nuntil screen MainMenu");
    }
}

// Closing the track has to lead back to where the level was started. The setting used here brings
// the track up after a level, and the level is begun from the spin-off's map.
TEST_F(SeasonEventScreenTest, AfterASpinOffLevelTheTrackClosesBackToTheSpinOffsMap) {
    BootMenu(
        "--ab isSpinRouletteProposalAvailable=false --ab isMonopolyAvailable=false --pref mansion_forceshow=1 "
        "--pref season_event_show_counter=1 --ab seasonEventAbSettings.ReturnType=ReturnAfterEveryLevel");
    SetFinishedLevels(25);
    Season().AttemptStartProposal();
    ASSERT_TRUE(Season().IsActive());
    Run("until screen SeasonEventPreview\nwait 1\npress CloseButton\nuntil screen MainMenu\nwait 1");
    BoltreachProposeController& spinOff = *EventLookups::Boltreach(*Game().ProposalService());
    spinOff.AttemptStartProposal();
    ASSERT_TRUE(spinOff.IsActive());
    // Clears the screens first, so that the map is the place the level is played from and the main
    // menu is not left underneath.
    Screens().HideAll(true);
    Screens().ShowScreen(ScreenType::BoltreachMap);
    Run("wait 4\npress PlayButton\nsolve\nuntil screen Result\nwait 4\npress NextButton");
    Run("until screen SeasonEventScreen\nwait 4\npress CloseButton");
    Run("until screen BoltreachMap\nwait 1");
    // Reaching the map is not enough: the menu must not be active along with it.
    EXPECT_FALSE(Screens().IsScreenActive(ScreenType::MainMenu));
}

// Each level is to be revealed once, no matter when its points arrived. The screen is opened three
// times: with the first points, with those that came while it was open, and with nothing new.
TEST_F(SeasonEventScreenTest, PointsEarnedWhileOpenOrOfflineAreShownOnce) {
    StartWithPointsForLevelOne();
    Ref<UiSeasonEventScreen> screen = Open();
    ASSERT_TRUE(screen);
    Run("wait 3");
    // Points that arrive while the screen is open wait for its next showing.
    Balances().AddCurrency(CurrencyType::SeasonEventPoints, 6);
    Run("press CloseButton\nwait 2");
    BootMenu("--ab isSpinRouletteProposalAvailable=false --ab isMonopolyAvailable=false --pref mansion_forceshow=1");
    // The 12 points reach index 2. Index 1 was shown at the first opening, so 2 is the only entry,
    // and it has survived the restart.
    EXPECT_EQ(Season().GetClaimRewardData(Pass)->rewardsToAnimateOpen, std::vector<int>{2});
    screen = Open();
    ASSERT_TRUE(screen && screen->IsRevealRunning());
    Run("wait 3");
    EXPECT_EQ(TrailsAndSounds(), std::make_pair(1, 1));
    Run("press CloseButton\nwait 2");
    screen = Open();
    Run("wait 3");
    // Third opening without new points: no trail, no sound and no reveal, as the one before has
    // cleared the list.
    EXPECT_EQ(TrailsAndSounds(), std::make_pair(0, 0));
    EXPECT_FALSE(screen->IsRevealRunning());
}

}  // namespace
}  // namespace Inkvale
