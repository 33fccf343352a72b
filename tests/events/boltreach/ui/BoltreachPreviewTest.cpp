/*
 * Covers the preview screen that leads to the map: what it lets the player press, where its figure
 * stands, and the shot that bounces off the canvas edges. The first test needs no game, as it
 * gives ExitPoint plain numbers. The others boot the menu in SetUp and let the event open the
 * preview, then fire a shot with PerformNoriShot or wait for the figure to do so, and follow it
 * through NoriProjectile, which is null when none flies.
 */
#include "engine/scene/SceneObject.h"
#include "engine/text/UiText.h"
#include "engine/ui/RectTransform.h"
#include "events/EventLookups.h"
#include "events/boltreach/BoltreachProposeController.h"
#include "events/boltreach/BoltreachVisualSettings.h"
#include "events/boltreach/ui/UiBoltreachPopupScreen.h"
#include "ui/LayoutChecks.h"
#include "ui/MenuFixture.h"

namespace Inkvale {
namespace {

TEST(BoltreachPreviewShot, EachSegmentLeavesTheCanvasWhereTheLastOneHitIt) {
    const Rect canvas = Rect::FromCenter({0, 0}, {1000, 2000});
    Vector2 at{0, 0};
    // The canvas spans x from -500 to 500 and y from -1000 to 1000. From (500, 0) the direction
    // (-1, 1) meets the left and top edges together at (-500, 1000), so a hit in a corner is
    // covered too.
    const std::vector<std::pair<Vector2, Vector2>> segments{
        {{1, 0}, {500, 0}}, {{-1, 1}, {-500, 1000}}, {{1, -1}, {500, 0}}};
    for (const auto& [direction, hit] : segments) {
        const std::optional<Vector2> end = UiBoltreachPopupScreen::ExitPoint(canvas, at, direction);
        ASSERT_TRUE(end);
        EXPECT_NEAR(end->x, hit.x, 0.1f);
        EXPECT_NEAR(end->y, hit.y, 0.1f);
        at = *end;
    }
    // A zero direction never reaches an edge, so it must give no point at all.
    EXPECT_FALSE(UiBoltreachPopupScreen::ExitPoint(canvas, at, {0, 0}));
}

class BoltreachPreview : public MenuFixture {
protected:
    void SetUp() override {
        BootMenu();
        SetFinishedLevels(3);
        // The menu's entry presses itself when the event starts, and opens the preview.
        Event().AttemptStartProposal();
        Run("until screen BoltreachPreview\nwait 0.5");
        preview = Screens().LoadedScreen<UiBoltreachPopupScreen>(ScreenType::BoltreachPreview);
    }

    static BoltreachProposeController& Event() { return *EventLookups::Boltreach(*Game().ProposalService()); }

    /// Seconds that a shot takes from the bone through all of its segments, with some to spare.
    float Flight() const {
        const BoltreachVisualSettings& settings = Event().VisualSettings();
        // Three segments are counted as 2500 units each: at a speed of 2500 that is 3 s, plus the
        // spare half second.
        return 3 * 2500.0f / settings.noriProjectileSpeed + 0.5f;
    }

    Ref<UiBoltreachPopupScreen> preview;
};

TEST_F(BoltreachPreview, TheFirstPreviewShowsTheModesFigureAndOnlyItsWayIn) {
    ASSERT_TRUE(preview);
    EXPECT_TRUE(CanPress("PlayButton"));
    EXPECT_FALSE(CanPress("CloseButton"));
    EXPECT_TRUE(Shows(Event().TimeUi()));
    Run("press PlayButton\nuntil screen BoltreachMap");
    EXPECT_FALSE(Screens().IsScreenActive(ScreenType::BoltreachPreview));
    EXPECT_FALSE(Screens().IsScreenActive(ScreenType::MainMenu));
}

TEST_F(BoltreachPreview, TheFigureStandsInsideThePanelBetweenTheTimerAndTheText) {
    ASSERT_TRUE(preview);
    const Transform& panel = *preview->transform->Find("Panel");
    // Through its greeting and into its idle.
    for (const char* moment : {"wait 0.1", "wait 1", "wait 2"}) {
        // The waits add up, so the figure is measured at about 0.1, 1.1 and 3.1 s.
        SCOPED_TRACE(moment);
        Run(moment);
        const Rect figure = Layout::DrawnBounds(panel, "Prize/Figure");
        EXPECT_TRUE(Layout::Apart(figure, Layout::WorldRect(panel, "Timer")));
        EXPECT_TRUE(Layout::Apart(figure, Layout::DrawnBounds<UiText>(panel, "Banner")));
        EXPECT_TRUE(Layout::Inside(figure, Layout::WorldRect(panel)));
    }
}

TEST_F(BoltreachPreview, AShotBouncesOffTheEdgesAndIsGoneAfterItsLastHit) {
    preview->PerformNoriShot();
    const Ref<RectTransform> shot = preview->NoriProjectile();
    ASSERT_TRUE(shot);
    // Kept as a value, because the shot itself moves on during the wait.
    const Vector2 start = shot->LocalPosition();
    Run("wait 0.1");
    EXPECT_NE(Vector2(shot->LocalPosition()), start);
    Run("wait " + std::to_string(Flight()));
    EXPECT_FALSE(shot);
    EXPECT_EQ(preview->NoriProjectile(), nullptr);
}

TEST_F(BoltreachPreview, ANewShotStartsOverAndLeavingStopsTheFlight) {
    preview->PerformNoriShot();
    Run("wait 0.3");
    const Ref<RectTransform> first = preview->NoriProjectile();
    ASSERT_TRUE(first);
    preview->PerformNoriShot();
    const Ref<RectTransform> second = preview->NoriProjectile();
    ASSERT_TRUE(second);
    EXPECT_NE(first.Get(), second.Get());
    // The replaced shot need not vanish within the call itself, only by the end of this short
    // wait.
    Run("wait 0.02");
    EXPECT_FALSE(first);

    Screens().HideScreenImmediately(ScreenType::BoltreachPreview);
    Run("wait " + std::to_string(Flight()));
    EXPECT_FALSE(second);
    EXPECT_FALSE(Screens().IsScreenActive(ScreenType::BoltreachPreview));
}

TEST_F(BoltreachPreview, TheFiguresClipFiresTheShot) {
    bool wasShot = false;
    // Nothing here fires by hand. The screen is polled every 0.1 s for up to six seconds, since a
    // shot can be seen only while it flies.
    for (int step = 0; step < 60 && !wasShot; ++step) {
        Run("wait 0.1");
        wasShot = preview->NoriProjectile() != nullptr;
    }
    EXPECT_TRUE(wasShot);
}

}  // namespace
}  // namespace Inkvale
