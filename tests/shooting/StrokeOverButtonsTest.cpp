/*
 * Checks who owns a touch that crosses between the level and the buttons: a stroke or aim begun in
 * the level stays the level's even when it ends over a button, and a press begun on a button never
 * becomes a stroke. The fixture records button clicks, and the tests compare them with the touch
 * events, the journal's states and the arrows in flight. Two kinds of points are in use: the
 * fixture's own Down and Glide take world points, while the driver's finger takes those from
 * PointOf or Finger::FromWorld.
 */
#include "core/enums/ScreenType.h"
#include "core/services/GameServices.h"
#include "drive/Pressable.h"
#include "engine/base/Object.h"
#include "engine/scene/Scene.h"
#include "engine/ui/controls/Button.h"
#include "levels/controllers/ILevelControllerService.h"
#include "levels/controllers/LevelProjectileController.h"
#include "presentation/input/TouchManager.h"
#include "presentation/screens/UiScreenManager.h"
#include "shooting/ShootingTest.h"
#include "shooting/projectiles/Projectile.h"

namespace Inkvale {

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

/// The in-level screen's buttons, and the hidden edge buttons that guard the debug console, all at the screen's edges,
/// where many strokes end.
constexpr std::string_view EdgeButtons[] = {"PauseButton",     "SkipButton",       "ReloadButton",
                                            "DebugTopLeft",    "DebugTopRight",    "DebugTopMiddle",
                                            "DebugBottomLeft", "DebugBottomRight", "DebugBottomMiddle"};

/// On the archer of draw_001, and a point well out of his start zone in the open sky.
constexpr Vector2 OnTheArcher{-38, -40.44f};
constexpr Vector2 InTheSky{-12.1f, 29.9f};

// The fixture passes itself as the owner of its handlers, which is what lets RemoveAll find them
// again.
class StrokeOverButtons : public ShootingTest, public Object {
protected:
    static const std::vector<Ref<Projectile>>& Arrows() {
        return GameServices::Instance()->LevelControllerService()->Projectile()->ActiveProjectiles();
    }

    // Throws when the button cannot be pressed, so the test fails with the button's name instead
    // of gliding to a meaningless point.
    static Vector2 PointOf(std::string_view name) {
        const std::optional<Vector2> point = Pressable::PointOf(name);
        if (!point) throw std::runtime_error(fmt::format("{} cannot be pressed now", name));
        return *point;
    }

    /// Counts the clicks of every edge button from now on. The debug buttons outlive the level.
    void CountClicks() {
        // Call it after Play: only buttons that are in the scene at this moment get a handler.
        clicks.clear();
        for (Button* button : Scene::Get().FindAll<Button>()) {
            // A button that survived from the round before still has its handler; without this,
            // one click would be listed twice.
            button->OnClick.RemoveAll(this);
            const std::string& name = button->sceneObject->name;
            if (std::ranges::find(EdgeButtons, name) == std::end(EdgeButtons)) continue;
            // The name is copied into the handler, which is called long after this loop's
            // variables are gone.
            button->OnClick.Add(this, [this, name] { clicks.push_back(name); });
        }
    }

    std::vector<std::string> clicks;
};

TEST_F(StrokeOverButtons, ALevelTouchSkipsItsMovesOverAButtonAndEndsWhereItLifts) {
    Play("Draw", "draw_001");
    std::vector<Vector2> moves;
    std::vector<std::pair<bool, Vector2>> ends;
    TouchManager::OnMove.Add(this, [&](Vector2 point) { moves.push_back(point); });
    TouchManager::OnEnded.Add(this, [&](bool success, Vector2 point) { ends.emplace_back(success, point); });
    const Vector2 sky = Finger::FromWorld(InTheSky);
    const Vector2 button = PointOf("PauseButton");

    driver->finger.Down(sky);
    driver->finger.Glide(button);
    // The glide may report points on its way, so only the button's own point is ruled out, not
    // every move.
    EXPECT_THAT(moves, Not(Contains(button)));
    driver->finger.Glide(sky);
    EXPECT_THAT(moves, Contains(sky)) << "back in the level, it moves again";
    driver->finger.Glide(button);
    driver->finger.Up(button);
    // Exactly one end, successful and at the button's point, although the moves over that button
    // were held back.
    EXPECT_THAT(ends, ElementsAre(std::pair(true, button)));
}

TEST_F(StrokeOverButtons, AStrokeLetGoOverAnEdgeButtonFiresAndTheButtonStaysUnpressed) {
    for (const std::string_view name : EdgeButtons) {
        SCOPED_TRACE(name);
        Play("Draw", "draw_001");
        CountClicks();
        Down(OnTheArcher);
        Glide(InTheSky);
        driver->finger.Glide(PointOf(name));
        // Reading the journal also uses up its entries, so the check after the lift sees only what
        // the lift caused. A failure here ends the whole test, not just this button's round.
        ASSERT_THAT(Events("state"), ElementsAre("ReturnToInitial", "Playing")) << "the stroke is still under way";
        Up();

        EXPECT_THAT(Events("state"), ElementsAre("FinishDrawing", "Playing"));
        EXPECT_THAT(clicks, IsEmpty());
        EXPECT_EQ(Arrows().size(), 1u);
        // The expectation above does not stop the test, and taking the front of an empty list
        // would be undefined.
        if (Arrows().empty()) continue;
        // A copy of the position, to compare with where the same arrow is 0.2 seconds later.
        const Vector2 launched = Arrows().front()->CurrentPosition();
        Run("wait 0.2");
        EXPECT_GT(glm::distance(Arrows().front()->CurrentPosition(), launched), 5) << "it flies";
    }
}

TEST_F(StrokeOverButtons, AnEdgeButtonTakesOnlyAPressThatBeganOnIt) {
    std::vector<std::string> touches;
    TouchManager::OnBeganTouchAnywhere.Add(this, [&] { touches.emplace_back("down anywhere"); });
    TouchManager::OnEndTouchAnywhere.Add(this, [&] { touches.emplace_back("up anywhere"); });
    TouchManager::OnFirstTouch.Add(this, [&] { touches.emplace_back("first"); });
    TouchManager::OnBegan.Add(this, [&] { touches.emplace_back("began"); });
    TouchManager::OnMove.Add(this, [&] { touches.emplace_back("moved"); });
    TouchManager::OnEnded.Add(this, [&] { touches.emplace_back("ended"); });
    for (const std::string_view name : EdgeButtons) {
        SCOPED_TRACE(name);
        Play("Draw", "draw_001");
        CountClicks();
        // Slides off through the archer's zone and the sky: neither a press nor a level touch, so no stroke either.
        touches.clear();
        driver->finger.Down(PointOf(name));
        Glide(OnTheArcher);
        Glide(InTheSky);
        Up();
        // The pause button stops the polling before its finger lifts, and that touch ends as the next one begins.
        if (!touches.empty() && touches.front() == "up anywhere") touches.erase(touches.begin());
        // The touch is noticed as such, but none of the level's own events, first, began, moved or
        // ended, may appear.
        EXPECT_THAT(touches, ElementsAre("down anywhere", "up anywhere"));
        EXPECT_THAT(clicks, IsEmpty());
        EXPECT_THAT(Events("state"), IsEmpty());
        EXPECT_THAT(Arrows(), IsEmpty());

        // A real press must be counted once. Without it, the empty list of clicks above would also
        // pass for a button that never reacts.
        Run(fmt::format("press {}", name));
        EXPECT_THAT(clicks, ElementsAre(name));
    }
}

TEST_F(StrokeOverButtons, AnAimLetGoOverAButtonShoots) {
    Play("BoltreachLegacySniper", "test_aim_sniper");
    CountClicks();
    // Reads the driver's state anew at each call, so the same lambda serves before and after the
    // shot.
    const auto ammo = [this] { return LevelNow().At("ammo").AsInteger(); };
    const auto before = ammo();
    Down({0, 0});
    driver->finger.Glide(PointOf("PauseButton"));
    Up();
    Run("wait 0.5");
    // Exactly one less: the lift over the button neither loses the shot nor fires twice.
    EXPECT_EQ(ammo(), before - 1);
    EXPECT_THAT(clicks, IsEmpty());
}

TEST_F(StrokeOverButtons, AStrokeLetGoWhileAScreenRefusesTheLevelFiresNothing) {
    Play("Draw", "draw_001");
    Down(OnTheArcher);
    Glide(InTheSky);
    // The screen comes up while the finger is still down, so the stroke has begun properly and
    // only its end meets the refusal.
    Ui::UiScreenManager::Instance()->ShowScreen(ScreenType::OkayScreen);
    Run("wait 0.5");
    Up();
    // Beginning a stroke already writes states to the journal, as the firing test shows, so the
    // list need not be empty; only the end of a drawing must be absent.
    EXPECT_THAT(Events("state"), Not(Contains("FinishDrawing")));
    EXPECT_THAT(Arrows(), IsEmpty());
}

}  // namespace

}  // namespace Inkvale
