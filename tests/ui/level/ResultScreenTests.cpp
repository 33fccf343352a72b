/*
 * Plays whole levels through the scripted game and compares what the result screen shows with what
 * the services hold: balances, finished levels and the worn skin. The fixture's helpers bring a
 * level to a win, to an outfit offer or to a loss, and the tests press the screen's buttons from
 * there. A level has to be started before currency is collected or a preference is set, since both
 * must be in place when the level is solved. The happy hours tests add an event of their own, and
 * depend on whether the player was told of the hours before the level began.
 */
#include "core/keys/PrefsKeys.h"
#include "core/level/ILevelEnvironment.h"
#include "core/level/LevelContext.h"
#include "core/player/PlayerData.h"
#include "core/screen/MeterScrollRect.h"
#include "core/statistics/ICommonStatisticsService.h"
#include "engine/audio/Audio.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/skeleton/data/Skin.h"
#include "engine/text/UiText.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/LinearLayoutGroup.h"
#include "events/EventLookups.h"
#include "events/happyhours/HappyHoursSeasonEventProposeController.h"
#include "events/happyhours/HappyHoursVisualSettings.h"
#include "events/happyhours/LiveOpsEventController.h"
#include "events/happyhours/UiHappyHoursEvent.h"
#include "events/happyhours/ui/UiResultHappyHoursCurrencyHelper.h"
#include "events/seasonevent/SeasonEventProposeController.h"
#include "foundation/effects/EffectHandler.h"
#include "foundation/preferences/CustomPreferenceStore.h"
#include "gameflow/proposal/HourEvent.h"
#include "gameflow/proposal/IProposalService.h"
#include "gameflow/proposal/liveops/LiveOpsProposeController.h"
#include "gameflow/proposal/skins/SkinProposalStatistic.h"
#include "levels/environment/LevelProgress.h"
#include "levels/environment/LevelProgressObserver.h"
#include "ui/level/LevelScreensTest.h"
#include "ui/level/result/ResultScreenState.h"

namespace Inkvale {
namespace {

constexpr ScreenType result = ScreenType::Result;

/// An event of an hour, running from the start, standing in for the league.
std::shared_ptr<HourEvent> RunningHourEvent() {
    const auto event = Make<HourEvent>("result_hour");
    event->Initialize();
    event->AttemptStartProposal();
    return event;
}

/// Happy hours of that event that begin with it and double its currency.
class StandInHappyHours final : public LiveOpsEventController {
public:
    // The base class receives the event's address, so the event must outlive this object; the
    // tests declare the event first, which destroys it last. The hours open 7200 seconds before
    // the event finishes. An event of 3600 seconds is inside that window from its first moment, so
    // the hours are active as soon as they are initialized.
    explicit StandInHappyHours(HourEvent& event)
        : LiveOpsEventController(
              "StandInHappyHours", "result_happy_hours", &event, nullptr,
              {.IsAvailable = true, .DurationSeconds = 600, .StartSecondsBeforeLiveOpsFinish = 7200}) {}

    float PointsMultiplier() const override { return 2.0f; }
};

class ResultScreenTest : public LevelScreensTest {
protected:
    /// Wins with at least 20 coins, and gives the amount that the screen shows.
    int Win(std::string_view options = {}) {
        // The coins are collected between the start of the level and its solution, so the win
        // counts them. The result is read from the label and not from the balance, which lets a
        // test compare the two. std::stoi stops at the first character that is no digit, so the
        // label has to show a plain number: "1.85K" would give 1.
        Play("test_screens", options);
        LevelProgressObserver::TriggerCurrencyCollect(CurrencyType::Simple, 20);
        Run("solve\nuntil screen Result");
        return std::stoi(Widget<UiText>(result, "Earned/Amount").Text());
    }
    void WinWithAFullBar() {
        Play("test_screens");
        // Set once the game runs and before the level is solved: the win has to add the missing
        // 0.05 itself. The press on NextButton then leads to the outfit offer and not out of the
        // screen.
        CustomPreferenceStore::SetFloat(PrefsKeys::PlayerInfo::CurrentSkinProgess, 0.95f);
        Run("solve\nuntil screen Result\npress NextButton\nwait 0.6");
    }
    void Lose(std::string_view options = {}) {
        Play("test_screens_hostage", options);
        // The stroke from (-35, -56) to (0, -52) loses this particular level, so the coordinates
        // and the level's layout have to change together.
        Run("draw -35 -56 0 -52\nuntil screen Result");
    }

    // The amount on the multiply button is the last element of the meter. The meter must hold at
    // least one element, so call this with the result screen open.
    static int Multiplied() {
        const auto& meter = Widget<MeterScrollRect>(result, "Meter");
        return std::stoi(meter.ElementAt(meter.Count() - 1)->GetComponent<UiText>()->Text());
    }
    static IPlayerStatisticService& Player() { return *GameServices::Instance()->PlayerStatisticService(); }
    static float Coins() { return Player().CurrencyData()->GetEarnedCurrency(CurrencyType::Simple); }
    // Counts levels of the Draw mode alone; a win in the aiming mode is not checked through this.
    static int Finished() {
        return GameServices::Instance()->CommonStatisticService()->GetLevelsFinishedCount(GameMode::Draw);
    }
    // The item points into the widgets of the result screen that is open now, with the counter's
    // parent as the root that bounces. After another level it has to be taken again.
    static ResultCurrencyData GemsItem() {
        UiText& counter = Widget<UiText>(result, "Gems/Amount");
        return {CurrencyType::Premium, counter.transform->Parent()->sceneObject, &counter, {&counter}};
    }
    // Nothing here lasts longer than 0.2 seconds, and the two bounces take 0.1 each, so a wait of
    // 0.5 outlasts the whole animation. The end values, a scale of 0.9 and black, are what the
    // test looks for afterwards.
    static HappyHoursVisualSettings QuickLook() {
        HappyHoursVisualSettings look;
        look.numberAnimation.duration = look.colorAnimation.duration = look.soundDelay = 0.2f;
        look.bounceInAnimation.duration = look.bounceOutAnimation.duration = 0.1f;
        look.bounceOutAnimation.endValue = Vector3(0.9f);
        look.colorAnimation.endValue = Color::Black();
        return look;
    }
    static ShooterSkinType Offered() {
        return GameServices::Instance()->ProposalService()->SkinProposal()->CurrentSkinTypeToPropose();
    }
};

TEST_F(ResultScreenTest, TheLookFollowsResultAndKindOfLevel) {
    using enum ResultScreenState;
    constexpr GameMode aiming = GameMode::BoltreachLegacySniper;
    // The rows pin down which property wins. A loss beats a bonus level, a bonus beats a boss, and
    // a boss beats the aiming mode. ProposalEnd has a look of its own in the aiming mode but is a
    // plain completion in Draw, and a level without any result counts as lost.
    const struct {
        LevelResult levelResult;
        GameMode mode;
        bool isBonus, isBoss;
        ResultScreenState expected;
    } cases[] = {
        {LevelResult::Complete, GameMode::Draw, false, false, LevelComplete},
        {LevelResult::ProposalEnd, GameMode::Draw, false, false, LevelComplete},
        {LevelResult::ProposalEnd, aiming, false, false, LiveopsProposalEnd},
        {LevelResult::IngameSkip, aiming, false, false, LiveopsComplete},
        {LevelResult::ResultSkip, aiming, false, true, BossComplete},
        {LevelResult::Complete, GameMode::Draw, true, true, BonusComplete},
        {LevelResult::Lose, GameMode::Draw, true, false, ResultScreenState::Lose},
        {LevelResult::None, GameMode::Draw, false, false, ResultScreenState::Lose},
    };
    Play("test_screens");
    for (const auto& row : cases) {
        // A new progress and context for each row, so that no result or flag carries over from the
        // row before.
        LevelProgress progress;
        progress.SetLevelResultState(row.levelResult);
        LevelContext context;
        context.mode = row.mode;
        context.isBonusLevel = row.isBonus;
        context.isBossLevel = row.isBoss;
        EXPECT_EQ(EnumName(ResultScreenStateExtension::DefineState(&progress, &context)), EnumName(row.expected));
    }
}

TEST_F(ResultScreenTest, GoingOnPaysWhatWasShownOnceHoweverOftenItIsPressed) {
    // The win paid it as it was decided; the screen only shows it.
    const int earned = Win();
    EXPECT_EQ(Coins(), earned);
    Run("events\npress NextButton");
    // The first press has already decided how the screen ends. The error texts are dropped,
    // because the balance and the count of finished levels below show whether a second press had
    // any effect.
    ErrorOf("press NextButton");
    ErrorOf("press MultiplyButton");
    Run("wait 10");
    EXPECT_FALSE(IsOpen(result));
    EXPECT_EQ(Coins(), earned);
    EXPECT_EQ(Finished(), 1);
}

TEST_F(ResultScreenTest, TheMultiplierFallsToItsFloorAndTheVideoPaysWhatItShows) {
    // With 20 coins earned the button shows 100 at first, 80 after 2.2 seconds and 40 once the
    // multiplier has reached its floor of 2, where it stays.
    const int earned = Win("--ab rewardMultipler=5 --ab minRewardMultiplier=2");
    EXPECT_EQ(Multiplied(), earned * 5);
    Run("wait 2.2");
    EXPECT_EQ(Multiplied(), earned * 4);
    Run("wait 5");
    EXPECT_EQ(Multiplied(), earned * 2);
    // One second in, the video is running: the sound is paused and nothing has been added yet. The
    // extra comes when the video ends and tops up what the win paid, so 20 coins become 40 and not
    // 60.
    Run("press MultiplyButton\nwait 1");
    EXPECT_TRUE(Audio::IsPaused());
    EXPECT_EQ(Coins(), earned);
    Run("wait 9");
    EXPECT_FALSE(Audio::IsPaused());
    EXPECT_EQ(Coins(), earned * 2);
}

TEST_F(ResultScreenTest, AFullBarOffersTheOutfitAndAVideoPutsItOn) {
    WinWithAFullBar();
    EXPECT_TRUE(IsSeen(result, "Claim"));
    EXPECT_FALSE(IsSeen(result, "Complete"));
    // The offer and the shine are both taken before the press, because the screen that shows them
    // is gone by the time they are compared.
    const ShooterSkinType offered = Offered();
    const Ref<EffectHandler> shine = Widget(result, "Shine").GetComponentInChildren<EffectHandler>();
    ASSERT_TRUE(shine);
    Run("press GetSkinButton\nwait 12");
    EXPECT_FALSE(IsOpen(result));
    EXPECT_TRUE(shine->InPool());
    EXPECT_EQ(Player().PlayerData()->CurrentSkin(), offered);
    EXPECT_EQ(Finished(), 1);
}

TEST_F(ResultScreenTest, TheSwitchesDecideHowALostLevelIsSkipped) {
    Lose("--ab isSkipLevelProposalEnabled=false");
    EXPECT_FALSE(IsSeen(result, "VideoSkipButton") || IsSeen(result, "FreeSkipButton"));

    // Each pass loses the level afresh under its own options. EXPECT_NE on the two buttons means
    // that exactly one of them is seen; without options it is the one with the video. After the
    // skip the same screen changes to its completed look.
    for (const auto& [options, button] :
         {std::pair{"--ab isSkipLevelNeedRewardVideo=false", "FreeSkipButton"}, std::pair{"", "VideoSkipButton"}}) {
        Lose(options);
        EXPECT_NE(IsSeen(result, "VideoSkipButton"), IsSeen(result, "FreeSkipButton"));
        Run(fmt::format("press {}\nwait 15", button));
        EXPECT_TRUE(IsSeen(result, "Complete")) << button;
    }
}

TEST_F(ResultScreenTest, APressInTheFirstSecondFreezesTheMultiplierEvenIfTheVideoIsSkipped) {
    const int earned = Win("--ads skip --ab rewardMultipler=5 --ab minRewardMultiplier=2");
    // Left alone, the multiplier would be down to 2 after 15 seconds, as the test of its floor
    // shows. Finding it still at 5 proves that the press stopped it, although the skipped video
    // paid nothing. NextButton then leaves the plain amount.
    Run("press MultiplyButton\nwait 15");
    EXPECT_EQ(Multiplied(), earned * 5);
    Run("press NextButton\nwait 10");
    EXPECT_EQ(Coins(), earned);
}

TEST_F(ResultScreenTest, AnAimingLevelPaysWhatItShowsForItsEnemies) {
    Play("test_screens_aiming", "", "BoltreachLegacySniper");
    Run("solve\nuntil screen Result");
    const int earned = std::stoi(Widget<UiText>(result, "Earned/Amount").Text());
    EXPECT_GT(earned, 0);
    // No options are given here, so 3 is the multiplier that this level starts with by default.
    EXPECT_EQ(Multiplied(), earned * 3);
    EXPECT_FALSE(IsSeen(result, "SkinBar"));
    Run("press NextButton\nwait 10");
    EXPECT_EQ(Coins(), earned);
}

TEST_F(ResultScreenTest, AnAimingLevelPaysTheSeasonPointsItShowsDoubledOnlyInTheSeasonsHappyHours) {
    Play("test_screens");
    IProposalService& proposals = *GameServices::Instance()->ProposalService();
    SeasonEventProposeController& season = *EventLookups::Season(proposals);
    HappyHoursSeasonEventProposeController& hours = *EventLookups::SeasonHappyHours(proposals);
    // The count is raised before the attempt to start the season, and the assertion after it ends
    // the test if the season did not start.
    GameServices::Instance()->CommonStatisticService()->SetLevelsFinishedCount(GameMode::Draw, 25);
    season.AttemptStartProposal();
    ASSERT_TRUE(season.IsActive());
    // The expected payment below uses a literal 2, so this assertion guards the two against
    // drifting apart.
    ASSERT_FLOAT_EQ(hours.PointsMultiplier(), 2);
    const auto points = [] { return Player().CurrencyData()->GetEarnedCurrency(CurrencyType::SeasonEventPoints); };

    // First a level before the hours, then one within them, of which the player has been told.
    for (const bool inHappyHours : {false, true}) {
        SCOPED_TRACE(inHappyHours);
        if (inHappyHours) {
            // Moves the clock to one hour before the season ends: with 100000 seconds left it
            // advances by 96400. The hours must be running and marked as told before the next
            // level starts, because the level goes by their state at its start.
            Run(fmt::format("clock {}\nwait 2", season.TimeLeftLiveOps().TotalSeconds() - 3600));
            ASSERT_TRUE(hours.IsActive());
            hours.MarkForceProposed();
        }
        ASSERT_EQ(hours.IsActive(), inHappyHours);
        const float before = points();
        Run("level BoltreachLegacySniper test_screens_aiming\nuntil screen Ingame\nsolve\nuntil screen Result\nwait 3");
        ASSERT_EQ(hours.WasActiveBeforeLevelStart(), inHappyHours);
        const LevelProgress& progress = *GameServices::Instance()->LevelEnvironment()->Progress();
        // The amount before any bonus, so the doubling is applied by the test itself: 10 collected
        // points are expected as 10 before the hours and as 20 within them. The label is compared
        // through ToUiView, which gives the screen's own number format.
        const float collected = progress.TotalCurrencyPerLevelEndWithoutBonus(CurrencyType::SeasonEventPoints);
        ASSERT_GT(collected, 0);
        const float paid = collected * (inHappyHours ? 2.0f : 1.0f);
        EXPECT_EQ(Widget<UiText>(result, "Stars/Amount").Text(), LevelProgress::ToUiView(paid));
        // Only the season's badge shows, and only within its hours.
        EXPECT_EQ(IsSeen(result, "SeasonHappyHours"), inHappyHours);
        EXPECT_FALSE(IsSeen(result, "LeagueHappyHours"));
        // Paid as the level was won, once.
        EXPECT_FLOAT_EQ(points() - before, paid);
        Run("press NextButton\nwait 10");
        EXPECT_FLOAT_EQ(points() - before, paid);
    }
}

TEST_F(ResultScreenTest, OtherCurrenciesFillRowsOfTwo) {
    Play("test_screens");
    for (const CurrencyType type : PlayerCurrencyData::PlayerTypes) {
        // Season points are left out, so their row, Stars, must stay hidden. Coins have no row
        // either, as they appear in the Earned amount. Gems and hammers fill the first line, the
        // dice stand alone on the second, and the third is not needed.
        if (type != CurrencyType::SeasonEventPoints) LevelProgressObserver::TriggerCurrencyCollect(type, 7);
    }
    Run("solve\nuntil screen Result");
    for (const char* shown : {"Line1/Gems", "Line1/Hammers", "Line2/Dice"}) EXPECT_TRUE(IsSeen(result, shown)) << shown;
    for (const char* hidden : {"Coins", "Skulls", "Stars", "Line3"}) EXPECT_FALSE(IsSeen(result, hidden)) << hidden;
    EXPECT_EQ(Widget<HorizontalLayoutGroup>(result, "Dice").childAlignment, Alignment::Top);
}

TEST_F(ResultScreenTest, HappyHoursCelebrateAnItemOnlyIfTheyRanAndWereToldBeforeTheLevel) {
    Play("test_screens");
    const auto event = RunningHourEvent();
    const auto happyHours = Make<StandInHappyHours>(*event);
    happyHours->Initialize();
    ASSERT_TRUE(happyHours->IsActive());
    // Running, but the player has not been told yet.
    Run("level Draw test_screens");
    LevelProgressObserver::TriggerCurrencyCollect(CurrencyType::Premium, 7);
    Run("solve\nuntil screen Result\nevents");
    const auto helper = Make<UiResultHappyHoursCurrencyHelper>(std::vector{GemsItem()}, "skull_add");
    const HappyHoursVisualSettings look = QuickLook();
    helper->PlayAnimation(*happyHours, look, CurrencyType::Premium);
    Run("wait 0.5");
    EXPECT_EQ(CountEvents("skull_add"), 0);

    // Marked before the level starts; marking it on the result screen would be too late for that
    // level.
    happyHours->MarkForceProposed();
    Run("level Draw test_screens");
    LevelProgressObserver::TriggerCurrencyCollect(CurrencyType::Premium, 7);
    Run("solve\nuntil screen Result\nevents");
    const ResultCurrencyData gems = GemsItem();
    const auto told = Make<UiResultHappyHoursCurrencyHelper>(std::vector{gems}, "skull_add");
    // The helper was given the gems alone, so a request for another currency finds no item and
    // plays no sound.
    told->PlayAnimation(*happyHours, look, CurrencyType::RollBones);
    Run("wait 0.5");
    EXPECT_EQ(CountEvents("skull_add"), 0) << "a currency that is not on the screen";

    told->PlayAnimation(*happyHours, look, CurrencyType::Premium);
    Run("wait 0.5");
    EXPECT_EQ(CountEvents("skull_add"), 1);
    EXPECT_EQ(gems.currencyCounter->Text(), "+7");
    EXPECT_EQ(gems.currencyCounter->color, Color::Black());
    EXPECT_FLOAT_EQ(gems.showRoot->transform->LocalScale().x, 0.9f);

    // Torn down at once, before the sound's delay of 0.2 seconds has passed, so the pending sound
    // must be dropped. The count is 0 despite the sound heard before, because CountEvents counts
    // what came since it was last asked.
    told->PlayAnimation(*happyHours, look, CurrencyType::Premium);
    told->Deinitialize();
    Run("wait 0.5");
    EXPECT_EQ(CountEvents("skull_add"), 0) << "the sound of a helper torn down";
}

TEST_F(ResultScreenTest, TheHappyHoursBadgesStayHiddenWithoutTheirEventsAndShowOnceTold) {
    Win();
    for (const char* badge : {"LeagueHappyHours", "SeasonHappyHours"}) EXPECT_FALSE(IsSeen(result, badge)) << badge;
    // Checks the badge's own flag, since a badge could also be unseen merely because a parent is
    // hidden.
    EXPECT_FALSE(Widget(result, "LeagueHappyHours").sceneObject->IsActiveSelf());

    // The badge itself, bound as the screen binds it when the league is there.
    const auto event = RunningHourEvent();
    const auto happyHours = Make<StandInHappyHours>(*event);
    happyHours->Initialize();
    auto& badge = Widget<UiHappyHoursEvent>(result, "LeagueHappyHours");
    // The badge gets a bare pointer, so it has to be deinitialized before the happy hours are
    // destroyed at the end of the test.
    badge.Initialize(happyHours.get());
    badge.SetForceProposePlaceAllowed(false);
    EXPECT_FALSE(badge.sceneObject->IsActiveSelf()) << "not told yet";
    happyHours->MarkForceProposed();
    // Being told does not reach the badge by itself here, so it is refreshed by hand. The finish
    // below needs no such call: the badge hides on its own.
    badge.RefreshVisual();
    EXPECT_TRUE(badge.sceneObject->IsActiveSelf());
    EXPECT_EQ(Widget<UiText>(result, "LeagueHappyHours/Multiplier").Text(), "x2");
    happyHours->Finish();
    EXPECT_FALSE(badge.sceneObject->IsActiveSelf());
    badge.Deinitialize();
    Run("press NextButton\nwait 10");
    EXPECT_FALSE(IsOpen(result));
}

TEST_F(ResultScreenTest, ARefusedOutfitIsNotWorn) {
    WinWithAFullBar();
    Run("press SkipSkinButton\nwait 2");
    EXPECT_FALSE(IsOpen(result));
    EXPECT_EQ(Player().PlayerData()->CurrentSkin(), PlayerData::DefaultShooterSkin);
    // Refusing uses up the full bar as well, so the next win does not bring the offer straight
    // back.
    EXPECT_LT(CustomPreferenceStore::GetFloat(PrefsKeys::PlayerInfo::CurrentSkinProgess), 0.5f);
}

TEST_F(ResultScreenTest, TheLoserAndThePausedFigureWearTheColourOfTheShooterInPlay) {
    const auto skinOf = [](std::string_view figure) {
        return Widget<SkeletonGraphic>(result, fmt::format("{}/Skeleton", figure)).GetSkeleton()->GetSkin()->Name();
    };
    Lose();
    EXPECT_EQ(skinOf("Loser"), "archer_red");

    // Pausing opens the same result screen with another figure, Waiter. The expected colours
    // belong to the shooters of these two levels, so another level may need another name.
    Play("draw_308");
    Run("press PauseButton\nuntil screen Result");
    EXPECT_EQ(skinOf("Waiter"), "archer_blue");
}

TEST_F(ResultScreenTest, ALossCoversThePauseButtonAndARetryCanBeWon) {
    Lose();
    EXPECT_THAT(ErrorOf("press PauseButton"), testing::HasSubstr("cannot be pressed"));
    // The script waits for the state Playing before it solves, because the retry has to load the
    // level again first.
    Run("press RetryButton\nuntil state Playing\nsolve\nuntil screen Result");
    EXPECT_TRUE(IsSeen(result, "Complete"));
}

}  // namespace
}  // namespace Inkvale
