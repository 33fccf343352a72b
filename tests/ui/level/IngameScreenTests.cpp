/*
 * Drives the screen shown during a level through scripted commands in the booted game and checks
 * what its widgets, the level state, the time scale and the event log say afterwards. Play boots
 * the game, loads one small level and returns once the screen is up, so each test starts from
 * there. Run then sends presses, strokes and waits, while Widget and IsSeen look objects up by the
 * end of their path. The ink tests raise the path's event themselves instead of drawing, and the
 * last test measures rectangles while bonus levels play.
 */
#include <optional>
#include <set>
#include <string>

#include "engine/base/Time.h"
#include "engine/scene/Scene.h"
#include "engine/text/UiText.h"
#include "engine/ui/graphics/Image.h"
#include "levels/PlacedObjects.h"
#include "levels/controllers/ILevelControllerService.h"
#include "levels/controllers/LevelPathController.h"
#include "objects/physical/PhysicalLevelObject.h"
#include "pets/bonus/BonusLevelController.h"
#include "ui/LayoutChecks.h"
#include "ui/level/LevelScreensTest.h"
#include "ui/level/ingame/IngameScreen.h"

namespace Inkvale {
namespace {

constexpr ScreenType ingame = ScreenType::Ingame;

class IngameScreenTest : public LevelScreensTest {
protected:
    /// Which marks of the sublevels are filled, in order.
    static std::vector<bool> FilledMarks() {
        std::vector<bool> filled;
        const Ref<AnimatorScreen> screen = Ui::UiScreenManager::Instance()->LoadedScreen(ingame);
        for (const Image* image : screen->transform->Find("Top/Progress/Stages")->GetComponentsInChildren<Image>()) {
            // A mark counts as filled only above 0.99 alpha, so one that is still fading in reads
            // as empty. Callers therefore wait 0.6 after a solve before they compare.
            if (image->sceneObject->name == "Completed") filled.push_back(image->color.a > 0.99f);
        }
        return filled;
    }
    /// Where the first arrow in the air is, if there is one.
    std::optional<std::pair<float, float>> Arrow() {
        // Reads the driver's state report rather than the scene, so the position is a copy that
        // can be compared after more time has passed.
        const Json projectiles = Run("state").At("level").At("projectiles");
        if (projectiles.AsArray().empty()) return std::nullopt;
        const Json& first = projectiles.AsArray().front();
        return std::pair(first.At("x").AsFloat(), first.At("y").AsFloat());
    }
};

TEST_F(IngameScreenTest, PauseStopsTheGameAndResumeBringsBackStateAndMusic) {
    Play("test_screens");
    // Reading the events first empties the log, so the count below covers only what the pause
    // itself adds.
    Run("events\npress PauseButton\nuntil screen Result\nwait 1");
    EXPECT_EQ(State(), LevelState::Paused);
    EXPECT_EQ(Time::Scale(), 0.0f);
    // The pause opens the Result screen over the level, and the buttons beneath it must refuse
    // presses.
    EXPECT_THAT(ErrorOf("press ReloadButton"), testing::HasSubstr("cannot be pressed"));
    EXPECT_EQ(CountEvents("popup_level_complete"), 0);

    Run("press ResumeButton\nwait 1");
    EXPECT_EQ(State(), LevelState::Playing);
    EXPECT_EQ(Time::Scale(), 1.0f);
    const std::string events = Run("events").Dump();
    EXPECT_THAT(events, testing::HasSubstr("MusicLoop"));
    EXPECT_THAT(events, testing::Not(testing::HasSubstr("popup_level_complete")));
    // Solving after the resume shows that the level can still be played, not just that its state
    // says so.
    Run("solve");
}

TEST_F(IngameScreenTest, PauseHoldsAnArrowInFlightAndResumeLetsItWin) {
    Play("test_screens");
    // The pause follows the stroke with no wait between, because the arrow has to be still in the
    // air when time stops.
    Run("draw -35 -56 0 -10 35 -52\npress PauseButton\nuntil screen Result");
    const auto flying = Arrow();
    ASSERT_TRUE(flying.has_value()) << "the arrow landed before the pause";
    Run("wait 2");
    // Both sides are optionals, so an arrow that landed during the pause would fail here too, as
    // empty against a position.
    EXPECT_EQ(Arrow(), flying);
    Run("press ResumeButton\nwait 1");
    EXPECT_NE(Arrow(), flying);
    Run("until state AllTargetsHitted\nuntil screen Result");
    EXPECT_TRUE(IsSeen(ScreenType::Result, "Complete"));
}

TEST_F(IngameScreenTest, AnOrdinaryLevelShowsItsNumberAndButtonsAndFillsAMarkForEachWonSublevel) {
    Play("draw_001");
    EXPECT_EQ(Widget<UiText>(ingame, "LevelNumber").Text(), "LEVEL 1");
    for (const char* button : {"PauseButton", "ReloadButton", "SkipButton"})
        EXPECT_TRUE(IsSeen(ingame, button)) << button;
    // The level has two sublevels, so the marks go from {false, false} through {true, false} to
    // {true, true}.
    EXPECT_EQ(FilledMarks(), (std::vector{false, false}));
    Run("solve\nwait 0.6");
    EXPECT_EQ(FilledMarks(), (std::vector{true, false}));
    Run("until state Playing");
    EXPECT_EQ(FilledMarks(), (std::vector{true, false})) << "the next sublevel";
    Run("solve\nwait 0.6");
    EXPECT_EQ(FilledMarks(), (std::vector{true, true}));
    Run("until screen Result");
}

TEST_F(IngameScreenTest, ABonusLevelShowsOnlyTheBalancesAndItsBanners) {
    Play("draw_0_bonus");
    EXPECT_TRUE(IsSeen(ingame, "Hud"));
    EXPECT_TRUE(IsSeen(ingame, "BonusLevel"));
    // IsSeen throws when the screen has no object of that name, so each of these must exist and be
    // inactive; a renamed button fails the test instead of passing as hidden.
    for (const char* hidden : {"PauseButton", "ReloadButton", "SkipButton", "LevelNumber", "Stages", "CallPetButton"})
        EXPECT_FALSE(IsSeen(ingame, hidden)) << hidden;
}

TEST_F(IngameScreenTest, LeavingThePauseForTheMenuEndsThePause) {
    Play("test_screens");
    Run("press PauseButton\nuntil screen Result\npress MenuButton\nwait 2");
    // The pause had set the scale to zero, and leaving by the menu skips the resume button, so
    // this way out has to restore it as well.
    EXPECT_EQ(Time::Scale(), 1.0f);
    EXPECT_FALSE(IsOpen(ingame));
    EXPECT_FALSE(IsOpen(ScreenType::Result));
    Run("state\nexpect /level/title \"scene_menu\"");
}

TEST_F(IngameScreenTest, ReloadsKeepTheScreenAndLeakNothing) {
    Play("test_screens");
    const Ref<AnimatorScreen> screen = Ui::UiScreenManager::Instance()->LoadedScreen(ingame);
    // Reloads once and returns how many event subscriptions are then alive. The baseline comes
    // from the first reload rather than the first load, so what is set up once does not matter; a
    // reload that left one subscription behind would make the second count one higher.
    const auto subscriptionsAfterReload = [this] {
        Run("events\npress ReloadButton\nwait 8");
        EXPECT_EQ(CountEvents("Initialized"), 1);
        return EventBase::SubscriptionCount();
    };
    const std::size_t first = subscriptionsAfterReload();
    EXPECT_EQ(subscriptionsAfterReload(), first);
    EXPECT_EQ(Ui::UiScreenManager::Instance()->LoadedScreen(ingame).Get(), screen.Get());
}

TEST_F(IngameScreenTest, TheInkBarEmptiesAnnouncesItAndIsFullAfterAReload) {
    // Ink is limited only with this option off; the win test below plays the same level without it
    // and sees no bar.
    Play("test_screens", "--ab isInfinityDrawingEnabled=false");
    // This reference is used again after the reload, which works because a reload keeps the same
    // screen object.
    const Image& fill = Widget<Image>(ingame, "Ink/Bar/Fill");
    EXPECT_TRUE(IsSeen(ingame, "Ink/Bar"));

    const auto& onPathChanged = GameServices::Instance()->LevelControllerService()->Path()->OnPathChanged;
    // Just short of the whole path, 0.9999 must not announce anything; exactly 1.0 must show the
    // banner and leave the bar at zero.
    onPathChanged.Raise(0.9999f);
    EXPECT_FALSE(IsSeen(ingame, "OutOfInk"));
    onPathChanged.Raise(1.0f);
    EXPECT_TRUE(IsSeen(ingame, "OutOfInk"));
    EXPECT_EQ(fill.fillAmount, 0.0f);

    Run("press ReloadButton\nwait 8");
    EXPECT_EQ(fill.fillAmount, 1.0f);
    EXPECT_FALSE(IsSeen(ingame, "OutOfInk"));
}

TEST_F(IngameScreenTest, WinningFillsTheMarkAndAReloadIsThenRefused) {
    Play("test_screens");
    EXPECT_FALSE(IsSeen(ingame, "Ink/Bar"));
    const Image& mark = Widget<Image>(ingame, "StageMark/Completed");
    EXPECT_EQ(mark.color.a, 0.0f);
    // The log is emptied after the solve and before the press, so a reload caused by the press
    // would show up below as an Initialized event.
    Run("solve\nevents\npress ReloadButton\nwait 0.4");
    EXPECT_EQ(mark.color.a, 1.0f);
    EXPECT_EQ(CountEvents("Initialized"), 0);
    Run("until screen Result");
}

TEST_F(IngameScreenTest, OnlyAWatchedVideoSkipsTheLevel) {
    // With this option the video is not watched to its end, so the level must still be playing
    // after it. The second Play boots again without the option, and the same button then leads to
    // a completed level.
    Play("test_screens", "--ads skip");
    Run("press SkipButton\nwait 10");
    EXPECT_EQ(State(), LevelState::Playing);

    Play("test_screens");
    Run("press SkipButton\nuntil screen Result");
    EXPECT_TRUE(IsSeen(ScreenType::Result, "Complete"));
}

TEST_F(IngameScreenTest, TheNewestBannerReplacesTheOneBeforeAndNoneBlocksAStroke) {
    Play("test_screens_hostage");
    EXPECT_TRUE(IsSeen(ingame, "HostageLevel"));
    Run("draw -35 -56 -20 56 0 -52\nuntil state FriendlyDeath");
    EXPECT_TRUE(IsSeen(ingame, "HostageDown"));
    EXPECT_FALSE(IsSeen(ingame, "HostageLevel"));
    EXPECT_FALSE(IsSeen(ingame, "HeroDown"));
}

TEST_F(IngameScreenTest, ABannerShownAgainStaysForItsWholeTime) {
    Play("test_screens");
    // Goes to half before going to full, so that the second call leaves the empty state and enters
    // it again.
    const auto runDry = [] {
        for (const float factor : {0.5f, 1.0f})
            GameServices::Instance()->LevelControllerService()->Path()->OnPathChanged.Raise(factor);
    };
    runDry();
    Run("wait 1.2");
    runDry();
    // At the check 2.4 has passed since the first showing but only 1.2 since the second. If the
    // first showing's timer were left running, it could hide the banner too early.
    Run("wait 1.2");
    EXPECT_TRUE(IsSeen(ingame, "OutOfInk"));
}

TEST_F(IngameScreenTest, AnAimingLevelCountsItsShotsAndRefillsThemOnAReload) {
    Play("test_screens_aiming", "", "BoltreachLegacySniper");
    EXPECT_TRUE(IsSeen(ingame, "Shot3"));
    // The fourth shot exists on the screen but stays inactive, since this level gives three.
    EXPECT_FALSE(IsSeen(ingame, "Shot4"));
    const Transform& bullet = Widget(ingame, "Shot3/Bullet");
    // A spent bullet may be switched off or merely shrunk, so both its activity and its scale are
    // checked.
    const auto isFull = [&] { return bullet.sceneObject->IsActiveInHierarchy() && bullet.LocalScale().x > 0.5f; };
    Run("wait 0.5\ndrag 200 400 210 400\nwait 1");
    EXPECT_FALSE(isFull());
    Run("press ReloadButton\nwait 8");
    EXPECT_TRUE(isFull());
}

TEST_F(IngameScreenTest, BossLevelsShowNoMarksAndCanBeWonAfterAReload) {
    for (const auto& [title, mode] :
         {std::pair{"test_targets_boss", "Draw"}, std::pair{"test_targets_brute", "BoltreachLegacySniper"}}) {
        SCOPED_TRACE(title);
        Play(title, "--ab isBossLevelsEnabled=true", mode);
        // Both names are looked up, because a boss level may use either group of marks; neither
        // may show them.
        EXPECT_FALSE(IsSeen(ingame, "Stages/Marks") || IsSeen(ingame, "BossStages/Marks"));
        // The mode is compared as a string view, since comparing two character pointers would not
        // compare their text. Only the aiming mode shows ammunition.
        EXPECT_EQ(IsSeen(ingame, "Ammo"), mode != std::string_view("Draw"));
        Run("press ReloadButton\nuntil state Initialized\nsolve\nwait 0.3");
        EXPECT_TRUE(IsSeen(ingame, "BossDefeated"));
        Run("until screen Result");
        // Asks for the gem's own flag, so the result does not depend on whether its parents are
        // already shown.
        EXPECT_TRUE(Widget(ScreenType::Result, "Earned/Gem").sceneObject->IsActiveSelf());
    }
}

TEST_F(IngameScreenTest, WithTheUiSwitchedOffANewScreenIsTransparent) {
    Play("test_screens");
    // The level is loaded again after the switch, because the check is about a screen set up while
    // the interface is off.
    IngameScreen::SetUiEnabled(false);
    Run("level Draw test_screens");
    EXPECT_EQ(Widget<Image>(ingame, "PauseButton/Body").color.a, 0.0f);
    EXPECT_FALSE(IsSeen(ingame, "Stages/Marks"));
}

/// The rectangles of the crates' pictures, on the screen, with what is in each.
Layout::Named Crates() {
    // A crate with several pictures gives several entries under one name; disabled renderers and
    // those without a sprite cover nothing and are left out.
    Layout::Named crates;
    for (const PhysicalLevelObject* crate : PlacedObjects::OfClass<PhysicalLevelObject>()) {
        for (const SpriteRenderer* sprite : crate->GetComponentsInChildren<SpriteRenderer>()) {
            if (sprite->IsActiveAndEnabled() && sprite->sprite)
                crates.emplace_back(crate->Name(), Layout::OnScreen(*sprite));
        }
    }
    return crates;
}

/// The words of the bonus lesson, while they show.
const Transform* Lesson() {
    // Searches the whole scene on each call, as the label comes and goes; null means that the
    // lesson is not showing now.
    for (const Transform* part : Scene::Get().FindAll<Transform>()) {
        if (part->sceneObject->IsActiveInHierarchy() && part->sceneObject->Path().ends_with("BonusFinger/Label"))
            return part;
    }
    return nullptr;
}

TEST_F(IngameScreenTest, DrawNowAndTheLessonStayClearOfTheCratesOfEveryThrowOfEveryBonusLevel) {
    const char* levels[] = {"draw_ezb1",    "draw_0_bonus", "draw_1_bonus", "draw_2_bonus",
                            "draw_3_bonus", "draw_4_bonus", "draw_5_bonus", "draw_6_bonus",
                            "draw_7_bonus", "draw_8_bonus", "draw_9_bonus"};
    // At 3:4 a level shows as much of its height as at 9:16, under as tall a canvas.
    for (const std::string_view shape : {"540x960", "450x1050"}) {
        SCOPED_TRACE(shape);
        // The lesson of the first bonus level stays due while nothing is drawn, and so shows in each.
        Play(levels[0], "--size " + std::string(shape));
        const BonusLevelController& bonus = *GameServices::Instance()->LevelControllerService()->BonusLevelController();
        bool lessonSeen = false;
        for (const char* level : levels) {
            SCOPED_TRACE(level);
            Run(fmt::format("level Draw {}\nuntil screen Ingame", level));
            const Transform& banner = Widget(ingame, "StartDraw");
            const Layout::Named balances = Layout::HudBars(Widget(ingame, "Hud"));
            std::set<std::string> covered;
            int showings = 0;
            bool wasShown = false;
            // The condition does the measuring as well as the waiting: each time it is polled it
            // compares the words shown at that moment. It ends once the third banner has gone
            // again, so the third throw's banner is measured for its whole time.
            driver->WaitUntil(
                [&] {
                    const bool shown = banner.sceneObject->IsActiveInHierarchy();
                    // Counts only the change from hidden to shown, so a banner seen on many polls
                    // in a row is one showing.
                    if (shown && !wasShown) ++showings;
                    wasShown = shown;
                    Layout::Named words;
                    if (shown) words.emplace_back("DRAW NOW!", Layout::OnScreen(banner));
                    if (const Transform* lesson = Lesson()) {
                        lessonSeen = true;
                        words.emplace_back("the lesson", Layout::OnScreen(*lesson));
                    }
                    // The throw's index goes into the text, and the set keeps one entry per
                    // distinct text, so an overlap lasting many polls is reported once for its
                    // throw.
                    for (const std::string& overlap : Layout::Overlaps(words, Crates()))
                        covered.insert(fmt::format("throw {}: {}", bonus.CurrentStageIndex(), overlap));
                    for (const std::string& overlap : Layout::Overlaps(words)) covered.insert(overlap);
                    for (const std::string& overlap : Layout::Overlaps(words, balances)) covered.insert(overlap);
                    return showings == 3 && !shown;
                },
                "three throws", 120);
            EXPECT_THAT(covered, testing::IsEmpty());
        }
        // Without this the test would also pass if the lesson were never found and so never
        // measured.
        EXPECT_TRUE(lessonSeen);
    }
}

}  // namespace
}  // namespace Inkvale
