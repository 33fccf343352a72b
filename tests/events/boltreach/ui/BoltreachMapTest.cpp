/*
 * Checks the event's map screen in a running game: how its points look, how it scrolls, the step
 * after a win, the prize and the layout on several screen shapes. A test boots with Start, sets
 * progress with Reach, then calls Open, which fills the `map` that the helpers read, so none of
 * them can be used before it. Where sounds or log lines are counted, Events is called first so
 * that earlier ones do not count.
 */
#include <string>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/UiText.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/UiLine.h"
#include "events/boltreach/BoltreachFixture.h"
#include "events/boltreach/BoltreachProposeController.h"
#include "events/boltreach/BoltreachVisualSettings.h"
#include "events/boltreach/ui/BoltreachMap.h"
#include "events/boltreach/ui/BoltreachMapPoint.h"
#include "events/boltreach/ui/UiBoltreachMapScreen.h"
#include "ui/LayoutChecks.h"

namespace Inkvale {
namespace {

using enum GameMode;

class BoltreachMapScreen : public BoltreachFixture {
protected:
    /// Opens the map as the menu's widget does, and lets its scrolls end.
    Ref<UiBoltreachMapScreen> Open(std::string_view wait = "wait 4") {
        // Some tests open the map more than once, so whatever is up goes first and each call is a
        // fresh show.
        Screens().HideAll(true);
        Screens().ShowScreen(ScreenType::BoltreachMap);
        map = Screens().LoadedScreen<UiBoltreachMapScreen>(ScreenType::BoltreachMap);
        Run(wait);
        return map;
    }

    // Indexes run from 0, one below the number a player sees. The pointer is not checked, so the
    // index must be below PointsLength.
    BoltreachMapPoint& Point(int index) const { return *map->Map()->GetPoint(index); }

    /// The kind of art that the point's icon shows once it has blended: "level", "boss_passed", "shop_locked" and
    /// so on. The icon's material mixes its two pictures.
    std::string Look(int index) const {
        const Ref<Image> icon = Point(index).transform->Find("Icon")->GetComponent<Image>();
        if (!icon->sprite || !icon->material) return "none";
        // From a blend of 0.5 on, the second picture counts as shown: 0.5 reads _SecTex, 0.4 reads
        // _FirstTex. In mid-blend this gives the stronger picture.
        const Sprite* shown =
            icon->material->GetTexture(icon->material->GetFloat("_Blend") >= 0.5f ? "_SecTex" : "_FirstTex");
        if (shown == nullptr) return "none";
        const std::string& path = shown->Path();
        // Without a slash, rfind gives npos, and npos + 1 wraps to 0, so the whole path is
        // returned.
        return path.substr(path.rfind('/') + 1);
    }

    /// The number, or the boss's label, that the point shows; empty for none.
    std::string Label(int index) const {
        Transform& point = *Point(index).transform;
        // The first active child wins. A child that the loop reaches must exist, hidden or not,
        // since the result of Find is used unchecked.
        for (const char* child : {"Number", "BossLabel", "BossDone"}) {
            Transform* label = point.Find(child);
            if (label->sceneObject->IsActiveInHierarchy()) {
                // The string_view makes this compare the text; two const char* would compare
                // addresses.
                return child == std::string_view("Number") ? std::string(label->GetComponent<UiText>()->Text()) : child;
            }
        }
        return {};
    }

    std::size_t TravelledPoints() const {
        return map->Map()->transform->Find("Travelled")->GetComponent<UiLine>()->points.size();
    }

    Ref<UiBoltreachMapScreen> map;
};

TEST_F(BoltreachMapScreen, ANewMapHasOnlyItsFirstPointActiveAndTheOffersAndBossesInTheirPlaces) {
    Start();
    Open();
    ASSERT_EQ(map->Map()->PointsLength(), 20);
    EXPECT_EQ(Look(0), "level");
    EXPECT_EQ(Label(0), "1");
    EXPECT_EQ(TravelledPoints(), 1u);
    for (int i = 1; i < 20; ++i) {
        SCOPED_TRACE(i);
        // At i = 9 the number is 10, so the look must be "boss_locked" with the label BossLabel;
        // at i = 4 it is "forcemeter_locked" with no label, since a locked point hides its number.
        const int number = i + 1;
        const char* kind = number == 5                    ? "forcemeter"
                           : number == 8                  ? "shop"
                           : number == 13 || number == 17 ? "suitcase"
                           : number == 10 || number == 20 ? "boss"
                                                          : "level";
        EXPECT_EQ(Look(i), std::string(kind) + "_locked");
        EXPECT_EQ(Label(i), number == 10 || number == 20 ? "BossLabel" : "");
    }
    EXPECT_TRUE(CanPress("PlayButton"));
    EXPECT_TRUE(CanPress("BackButton"));
}

TEST_F(BoltreachMapScreen, TheFirstShowScrollsOverTheWholeMapAndLaterOnesOnlyToThePoint) {
    Start();
    ASSERT_TRUE(Event().ShouldScrollMapOnShow());
    Open("wait 0.5");
    // Sampled at 0.5 s and again at 1.5 s: two different heights show that the long scroll was
    // under way between them.
    const float atFirst =
        map->transform->Find("Map/Viewport/Content")->GetComponent<RectTransform>()->AnchoredPosition().y;
    Run("wait 1");
    const float meanwhile =
        map->transform->Find("Map/Viewport/Content")->GetComponent<RectTransform>()->AnchoredPosition().y;
    EXPECT_NE(atFirst, meanwhile);
    EXPECT_FALSE(Event().ShouldScrollMapOnShow());
    EXPECT_EQ(Run("pref boltreach_should_scroll_map_on_show").At("value"), 0);
    Run("wait 4");
    EXPECT_EQ(map->CurrentScrolledPoint(), 0);

    Reach(BoltreachLegacyShotgun, 6);
    Events();
    Open("wait 0.1");
    EXPECT_EQ(map->CurrentScrolledPoint(), 6);
    EXPECT_EQ(CountEvents({"liveops_map_scroll"}), 1);
    // The whole map would take seconds; the step to the point takes well under one.
    Run("wait 0.8");
    // Taken about 0.9 s after the show; an equal height a second later means that the map had come
    // to rest.
    const float settled =
        map->transform->Find("Map/Viewport/Content")->GetComponent<RectTransform>()->AnchoredPosition().y;
    Run("wait 1");
    EXPECT_EQ(settled,
              map->transform->Find("Map/Viewport/Content")->GetComponent<RectTransform>()->AnchoredPosition().y);
}

TEST_F(BoltreachMapScreen, AWinPassesItsPointUnlocksTheNextAndGrowsTheLine) {
    Start();
    Reach(BoltreachLegacyShotgun, 3);
    Open();
    // The third win: the counter is 3 and the finisher asks for the step from point 2.
    map->PlayLevelCompleteAnimation(Event().LiveOpsLevelCounter() - 1);
    // No frame has been run since the call, so the line still holds just points 0, 1 and 2.
    const std::size_t before = TravelledPoints();
    EXPECT_EQ(before, 3u);
    // Drops what was logged so far, so the unlock sound must come during the wait.
    Events();
    Run("wait 2");
    EXPECT_EQ(Look(2), "level_passed");
    EXPECT_EQ(Look(3), "level");
    EXPECT_EQ(Label(3), "4");
    EXPECT_GT(TravelledPoints(), before);
    const Vector2 end = map->Map()->FinishedPathPoints().back();
    EXPECT_NEAR(glm::distance(end, Point(3).GetRectTransform().AnchoredPosition()), 0.0f, 0.5f);
    EXPECT_EQ(CountEvents({"liveops_map_unlock"}), 1);
}

TEST_F(BoltreachMapScreen, TheLastPointOnlyTurnsPassedAndABadIndexIsRefused) {
    Start();
    // Nineteen wins leave index 19, the last point, to play. No point follows it, so the line must
    // not grow and nothing unlocks.
    Reach(BoltreachLegacyShotgun, 19);
    Open();
    const std::size_t before = TravelledPoints();
    Events();
    map->PlayLevelCompleteAnimation(19);
    Run("wait 2");
    EXPECT_EQ(Look(19), "boss_passed");
    EXPECT_EQ(TravelledPoints(), before);
    EXPECT_EQ(CountEvents({"liveops_map_unlock"}), 0);

    // The two values just outside the valid range of 0 to 19. Each refusal is logged with its own
    // number.
    for (const int bad : {-1, 20}) {
        map->PlayLevelCompleteAnimation(bad);
        EXPECT_EQ(CountEvents({"Wrong level completed index " + std::to_string(bad)}), 1);
    }
}

TEST_F(BoltreachMapScreen, AfterTheLastPointOfTheLastModeEveryPointShowsPassed) {
    Start();
    for (const GameMode mode : Event().LoadedGameModeSequence()) Reach(mode, 20);
    Event().SetLiveOpsGameMode(BoltreachLegacyPortalgun);
    Open();
    for (int i = 0; i < 20; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(Look(i).ends_with("_passed")) << Look(i);
    }
    // Index 9 is number 10, a boss, whose passed label differs from its locked one; index 18 is an
    // ordinary point and keeps its number.
    EXPECT_EQ(Label(9), "BossDone");
    EXPECT_EQ(Label(18), "19");
    EXPECT_EQ(TravelledPoints(), 20u);
}

TEST_F(BoltreachMapScreen, ACompletedMapPaysItsPrizeOnceAfterTheTimeoutAndEndsThePeriod) {
    Start();
    const std::shared_ptr<RewardData> prize = Event().GeneratedLiveOpsReward();
    ASSERT_TRUE(prize);
    Reach(BoltreachLegacyShotgun, 20);
    Open("wait 0.5");
    EXPECT_FALSE(CanPress("PlayButton"));
    EXPECT_FALSE(map->transform->Find("Bottom/PlayButton")->sceneObject->IsActiveSelf());
    // The completion is saved before the prize is paid: at 0.5 s the preference is 1 while the
    // reward is still available.
    EXPECT_EQ(Run("pref boltreach_spin_off_task_completed").At("value"), 1);
    EXPECT_TRUE(prize->IsAvailableForRewardPack());

    // The back button is off while the prize waits.
    Events();
    // Raised on the button's event directly, not through a press command. The map must still be up
    // half a second later, one second after opening.
    map->transform->Find("Top/BackButton")->GetComponent<Button>()->OnClick.Raise();
    Run("wait 0.5");
    EXPECT_TRUE(Screens().IsScreenActive(ScreenType::BoltreachMap));
    Run("wait 1");
    EXPECT_FALSE(prize->IsAvailableForRewardPack());
    const std::vector<std::string> grants = Grants();
    // Checked before grants[0] is read. With a ShowsCount of 1, the grant's name would have to end
    // in " boltreach:1:finish".
    ASSERT_EQ(grants.size(), 1u);
    EXPECT_TRUE(grants[0].ends_with(" boltreach:" + std::to_string(Event().ShowsCount()) + ":finish")) << grants[0];
    // The outfit's popup, then the menu.
    const Json shown = Run("state");
    ASSERT_TRUE(Screens().IsScreenActive(ScreenType::SpinReward)) << shown.Dump();
    Run("press ApplyButton\nuntil screen MainMenu");
    EXPECT_TRUE(Screens().IsScreenActive(ScreenType::MainMenu));
    EXPECT_FALSE(Event().IsActive());
    EXPECT_TRUE(Event().IsLiveOpsReloading());

    // The next period, after the pause, plays the next mode.
    Run("clock 200000\nwait 2");
    ASSERT_TRUE(Event().IsActive());
    EXPECT_EQ(Event().LiveOpsGameMode(), BoltreachLegacySniper);
}

TEST_F(BoltreachMapScreen, ThePeriodsEndWithTheMapOpenLeavesForTheMenuWithoutThePrize) {
    Start();
    Open();
    Run("clock 86400\nwait 3");
    EXPECT_FALSE(Screens().IsScreenActive(ScreenType::BoltreachMap));
    EXPECT_TRUE(Screens().IsScreenActive(ScreenType::MainMenu));
    EXPECT_FALSE(Event().IsActive());
    // Still 0, unlike after a completed map: running out of time must not count as finishing it.
    EXPECT_EQ(Run("pref boltreach_spin_off_task_completed").At("value"), 0);
}

TEST_F(BoltreachMapScreen, DraggingTheMapSoundsOnceADrag) {
    Start();
    Open();
    Events();
    // One drag with two moves, 300 to 600 and 600 to 700, must sound once, not once a move.
    Run("drag 270 300 270 600 270 700");
    Run("wait 1");
    EXPECT_EQ(CountEvents({"liveops_map_scroll"}), 1);
    Run("drag 270 700 270 300");
    Run("wait 1");
    // 1 again and not 2, which relies on the count above having used up the first drag's sound.
    EXPECT_EQ(CountEvents({"liveops_map_scroll"}), 1);
}

TEST_F(BoltreachMapScreen, NoPointShowsUnderTheTitleTheButtonsOrTheBalancesWhereverTheMapStands) {
    for (const std::string_view shape : Layout::Shapes) {
        SCOPED_TRACE(shape);
        Start("--size " + std::string(shape));
        for (const int reached : {0, 5, 11, 19}) {
            SCOPED_TRACE(reached);
            Reach(BoltreachLegacyShotgun, reached);
            Open();
            const Transform& root = *map->transform;
            Layout::Named controls = Layout::HudBars(*root.Find("Top/Hud"));
            for (const char* path : {"Top/BackButton", "Top/Badge", "Bottom/PlayButton"})
                controls.emplace_back(path, Layout::OnScreen(root, path));
            EXPECT_THAT(Layout::Overlaps(controls), testing::IsEmpty());

            // What the map's mask lets show of each point and of the end's marker.
            const Rect shown = Layout::OnScreen(root, "Map/Viewport");
            Layout::Named points;
            for (int i = 0; i < map->Map()->PointsLength(); ++i)
                points.emplace_back("point " + std::to_string(i),
                                    Layout::OnScreen(*Point(i).transform).Intersection(shown));
            points.emplace_back("end", Layout::OnScreen(root, "Map/Viewport/Content/Points/End").Intersection(shown));
            // Points scrolled out of the window are clipped to nothing or to a sliver; under one
            // unit in width or height, they do not count as seen.
            std::erase_if(points, [](const auto& point) { return point.second.width < 1 || point.second.height < 1; });
            // Guards the next check, which an empty list of points would pass.
            EXPECT_GE(points.size(), 4u) << "a few points are in sight";
            EXPECT_THAT(Layout::Overlaps(points, controls), testing::IsEmpty());
        }
    }
}

TEST_F(BoltreachMapScreen, TheMapComesToRestWithNoPointCutByTheTopOfItsWindow) {
    // A point that the window's top edge cuts looks half hidden under the title's band.
    for (const std::string_view shape : Layout::Shapes) {
        SCOPED_TRACE(shape);
        Start("--size " + std::string(shape));
        for (const int reached : {0, 1, 2, 3, 5, 8, 11, 14, 17, 19}) {
            SCOPED_TRACE(reached);
            Reach(BoltreachLegacyShotgun, reached);
            Open();
            const Rect shown = Layout::OnScreen(*map->transform, "Map/Viewport");
            // With the window's top at 1000, a point from 980 to 1040 is cut and fails, while one
            // from 1000 to 1060 lies wholly outside and passes. The half unit on either side
            // allows for rounding.
            for (int i = 0; i < map->Map()->PointsLength(); ++i) {
                const Rect point = Layout::OnScreen(*Point(i).transform);
                // Heights on screen grow upwards.
                EXPECT_FALSE(point.y < shown.YMax() - 0.5f && point.YMax() > shown.YMax() + 0.5f)
                    << "point " << i << " " << Layout::Describe(point) << " across the top of "
                    << Layout::Describe(shown);
            }
            const Rect active = Layout::OnScreen(*Point(reached).transform);
            EXPECT_TRUE(Layout::Inside(active, shown)) << "the point to play is in sight";
        }
    }
}

TEST_F(BoltreachMapScreen, TheMapFillsItsWindowAtEveryFrameOfItsOpening) {
    // Scrolled past either end of the map, the window would show its bare ground until the map springs back.
    Start();
    for (const int reached : {0, 6, 19}) {
        SCOPED_TRACE(reached);
        Reach(BoltreachLegacyShotgun, reached);
        // Both kinds of opening are forced through the flag, as a first show clears it.
        for (const bool first : {true, false}) {
            SCOPED_TRACE(first ? "the first show" : "a later show");
            Event().SetShouldScrollMapOnShow(first);
            Open("wait 0");
            const Transform& root = *map->transform;
            // 300 frames of 0.0167 s cover about five seconds.
            for (int frame = 0; frame < 300; ++frame) {
                const Rect content = Layout::OnScreen(root, "Map/Viewport/Content");
                const Rect shown = Layout::OnScreen(root, "Map/Viewport");
                // The window must lie inside the map, not the other way round. ASSERT stops at the
                // first bad frame instead of reporting hundreds.
                ASSERT_TRUE(Layout::Inside(shown, content)) << "frame " << frame;
                Run("wait 0.0167");
            }
        }
    }
}

}  // namespace
}  // namespace Inkvale
