/*
 * Plays levels in "Draw" mode by moving a simulated finger, then checks the arrows in flight, the
 * state events, the hit count and the drawn path. A typical test loads a level with Play, draws
 * with Stroke or with separate Down, Glide and Up calls, and lets game time pass through Run. The
 * split calls matter where the finger must still be down when something is checked. State lasts
 * from stroke to stroke within a level, so the order of strokes and of reads of the event list is
 * part of each test.
 */
#include "core/enums/ShooterColorType.h"
#include "core/player/PlayerData.h"
#include "core/services/GameServices.h"
#include "core/settings/IngameData.h"
#include "core/settings/ShooterSettings.h"
#include "core/utils/CommonUtility.h"
#include "engine/input/Input.h"
#include "engine/render/lines/LineRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "levels/LevelsManager.h"
#include "levels/controllers/ILevelControllerService.h"
#include "levels/controllers/LevelPhysicalObjectsController.h"
#include "levels/controllers/LevelProjectileController.h"
#include "levels/controllers/LevelStageController.h"
#include "levels/controllers/LevelTargetController.h"
#include "objects/physical/PhysicalLevelObject.h"
#include "shooting/ShootingTest.h"
#include "shooting/input/ShooterInput.h"
#include "shooting/input/ShootersInputLevelController.h"
#include "shooting/projectiles/Projectile.h"
#include "shooting/shooter/ShooterLookSide.h"
#include "targets/LevelTarget.h"

namespace Inkvale {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const std::vector<Vector2> OverTheWall{{-38, -56}, {-30, -20}, {-14, 0}, {10, 2}, {30, -18}, {38, -56}};
// Released in open air at (0, 60), so it fires an arrow without ending on an enemy: for tests that
// need a shot but no win.
const std::vector<Vector2> IntoTheSky{{-38, -56}, {-20, -30}, {0, 60}};

class Drawing : public ShootingTest {
protected:
    // Looked up afresh on each call, so a test sees the arrows of the moment. Copy a Ref out of it
    // to follow one arrow over time.
    static const std::vector<Ref<Projectile>>& Arrows() {
        return GameServices::Instance()->LevelControllerService()->Projectile()->ActiveProjectiles();
    }
};

// Takes the smallest distance to any segment. A path of fewer than two points has no segment and
// yields the largest float, which fails every upper limit.
float DistanceToPath(Vector2 point, const std::vector<Vector2>& path) {
    float nearest = std::numeric_limits<float>::max();
    for (std::size_t i = 1; i < path.size(); ++i)
        nearest = std::min(nearest, CommonUtility::CalculateDistanceFromPointToSegment(point, path[i - 1], path[i]));
    return nearest;
}

TEST_F(Drawing, AStrokeEndsByItselfOnTheLastEnemyAndTheArrowFliesItNoseFirst) {
    Play("Draw", "test_stroke_wall");
    Down(OverTheWall.front());
    for (const Vector2& point : OverTheWall) Glide(point);
    // Up has not been called yet, so the arrow can only come from the stroke ending itself.
    ASSERT_EQ(Arrows().size(), 1u) << "the finger is still down";

    const Ref<Projectile> arrow = Arrows().front();
    Vector2 before = arrow->CurrentPosition();
    // At most 120 steps of 0.017 s, about 2 s of flight, cut short by the first hit, after which
    // the arrow need not follow the path.
    for (int step = 0; step < 120 && HitCount() == 0; ++step) {
        const Vector2 now = arrow->CurrentPosition();
        EXPECT_LT(DistanceToPath(now, OverTheWall), 2.5f);
        // At step 0 both positions are equal and their difference has no direction, so the nose is
        // compared with the movement from step 4 on.
        if (step > 3) EXPECT_LT(Angle(arrow->transform->Right(), now - before), 40) << step;
        before = now;
        Run("wait 0.017");
    }
    Up();
    Run("wait 1");
    const Vector2 head =
        GameServices::Instance()->LevelControllerService()->Target()->GetTargets().back()->CenterPosition();
    EXPECT_LT(head.y, -60) << "the body has fallen";
    EXPECT_LT(glm::distance(arrow->CurrentPosition(), head), 13) << "with the arrow in it";
    Run("until state EndPlaying");
    // The list must match exactly: a second "FinishDrawing" caused by the late Up would fail here.
    EXPECT_THAT(Events("state"), ElementsAre("ReturnToInitial", "Playing", "FinishDrawing", "Playing",
                                             "AllTargetsHitted", "EndPlaying"));
}

TEST_F(Drawing, TheLineIsUnderTheFingerInTheSameFrameWithoutGaps) {
    Play("Draw", "test_stroke_wall");
    Down({-38, -56});
    // The first jump is about 78 units long, so with gaps under 4 the line needs at least 20
    // segments to cover it. No Run comes between the move and the check, so the move itself must
    // have extended the line.
    for (const Vector2& jump : {Vector2(-20, 20), Vector2(40, 60), Vector2(-40, 70)}) {
        driver->finger.Move(Finger::FromWorld(jump));
        // Stays at 1000 if no line has any points, which fails the check below.
        float nearest = 1000;
        for (const LineRenderer* line : Scene::Get().FindAll<LineRenderer>()) {
            for (std::size_t i = 0; i < line->positions.size(); ++i) {
                nearest = std::min(nearest, glm::distance(Vector2(line->positions[i]), jump));
                if (i > 0) EXPECT_LT(glm::distance(line->positions[i - 1], line->positions[i]), 4);
            }
        }
        EXPECT_LT(nearest, 0.01f);
    }
}

TEST_F(Drawing, TheNextTouchUndoesAMissedAttemptAndFiftyLeaveNothingBehind) {
    Play("Draw", "test_stroke_pair");
    // Searches the scene on each call, because the crate is gone once broken and the one that
    // comes back may be a different object.
    const auto cratePosition = [] { return Scene::Get().Find<PhysicalLevelObject>()->transform->Position(); };
    const Vector3 crateAtRest = cratePosition();
    const auto attempt = [this](float seconds) {
        Stroke({{-38, -56}, {5, -56}, {38, -62}});
        Run(fmt::format("wait {}", seconds));
    };

    attempt(4);
    EXPECT_FALSE(Scene::Get().Find<PhysicalLevelObject>()) << "the crate is broken";
    EXPECT_EQ(HitCount(), 1);
    EXPECT_THAT(Events("state"), ElementsAre("ReturnToInitial", "Playing", "FinishDrawing", "Playing"));
    // Touching down is enough to undo the attempt: hits, arrows and crate are checked before any
    // movement or release.
    Down({-38, -56});
    EXPECT_EQ(HitCount(), 0);
    EXPECT_THAT(Arrows(), IsEmpty());
    EXPECT_LT(glm::distance(cratePosition(), crateAtRest), 0.2f);
    Up();

    const auto countsAfter = [&](int attempts) {
        for (int i = 0; i < attempts; ++i) attempt(0.6f);
        // A stroke this short clears up after the last attempt without firing again, and the 8
        // seconds let leftovers run out before counting.
        Stroke({{-38, -56}, {-37, -55}});
        return Run("wait 8\nstate").At("counts");
    };
    // Twelve attempts come first so that whatever is created once and kept is already in the
    // baseline. One object leaked per attempt would add 50 in the second round, well over the 20
    // allowed.
    const Json warm = countsAfter(12);
    const Json later = countsAfter(50);
    for (const char* count : {"bodies", "joints", "tweens", "subscriptions"})
        EXPECT_EQ(later.At(count), warm.At(count)) << count;
    EXPECT_LE(later.At("objects").AsInteger(), warm.At("objects").AsInteger() + 20)
        << "pools of random effects may still grow a little";
    // A crate that is still whole when a stroke rebuilds it leaves the register with its old self.
    Stroke({{-38, -56}, {-37, -55}});
    const auto& props = GameServices::Instance()->LevelControllerService()->PhysicalObjects()->AllObjects();
    EXPECT_EQ(props.size(), Scene::Get().FindAll<PhysicalLevelObject>().size());
}

TEST_F(Drawing, OnlyAStrokeThatLeavesTheStartZoneAndIsReleasedFires) {
    Play("Draw", "test_stroke_wall");
    Stroke({{0, 40}, {30, 60}});
    EXPECT_THAT(Events("state"), IsEmpty()) << "away from the shooter";

    // Ten units long: it finishes as a drawing and turns the shooter, but does not fire.
    Stroke({{-38, -56}, {-32, -48}});
    EXPECT_THAT(Events("state"), ElementsAre("ReturnToInitial", "Playing", "FinishDrawing", "Playing"));
    EXPECT_THAT(Arrows(), IsEmpty());
    EXPECT_EQ(FirstShooter().LookingSide(), ShooterLookSide::Right);

    Down({-38, -56});
    Glide({-30, 0});
    Input::ResetInputAxes();
    Run("wait 0.1");
    Up();
    // Holds just the states since the previous read; the earlier "FinishDrawing" must not show up
    // again.
    EXPECT_THAT(Events("state"), ElementsAre("ReturnToInitial", "Playing")) << "cancelled";
    EXPECT_EQ(FirstShooter().DrawingPathDistance(), 0);

    Stroke({{-10, -10}, {-38, -56}, {-55, 0}});
    EXPECT_EQ(Arrows().size(), 1u) << "a held touch that comes onto the shooter";
    EXPECT_EQ(FirstShooter().LookingSide(), ShooterLookSide::Left);
}

TEST_F(Drawing, AStrokeEndsOnTheLastEnemyOfItsColourAndCrossesOthersFreely) {
    Play("Draw", "test_range");
    // Over the blue enemy, then down onto one of the two red ones.
    Down({-48, -56});
    for (const Vector2& point : {Vector2(-40, -20), Vector2(30, -20), Vector2(30, -55), Vector2(30, -20),
                                 Vector2(-18, -20), Vector2(-18, -55), Vector2(-18, -20)})
        Glide(point);
    EXPECT_THAT(Arrows(), IsEmpty()) << "one red enemy is left to cross";
    Up();
    ASSERT_EQ(Arrows().size(), 1u);
    Run("wait 2");

    Down({-48, -56});
    for (const Vector2& point : {Vector2(-30, -55), Vector2(-18, -55), Vector2(6, -55)}) Glide(point);
    ASSERT_EQ(Arrows().size(), 1u) << "the stroke has ended on the second red enemy";
    // The path length at the moment the stroke ended; gliding on with the finger still down must
    // not add to it.
    const float ink = FirstShooter().DrawingPathDistance();
    Glide({20, -30});
    EXPECT_EQ(FirstShooter().DrawingPathDistance(), ink);
    Up();
    EXPECT_THAT(Events("state"), testing::Contains("FinishDrawing").Times(2));
}

TEST_F(Drawing, APointNoFartherThanTheSpacingFromTheLastIsDropped) {
    Play("Draw", "test_stroke_wall");
    int points = 0;
    ShootersInputLevelController::OnDraw.Add(driver.get(), [&] { ++points; });
    const float spacing = IngameData::Settings().shooter->input.minDistanceBetweenPoints;
    const Vector2 start = Finger::FromWorld({-38, -56});
    driver->finger.Down(start);
    // Each move is measured from the last point taken, not from the last position of the finger.
    const std::pair<float, int> moves[] = {
        {spacing, 0}, {spacing + 0.5f, 1}, {2 * spacing + 0.5f, 1}, {2 * spacing + 1, 2}};
    for (const auto& [offset, taken] : moves) {
        driver->finger.Move(start + Vector2(0, offset));
        EXPECT_EQ(points, taken) << offset;
    }
    Up();
}

TEST_F(Drawing, TheSecondStrokeFiresBothShootersAndWins) {
    Play("Draw", "test_stroke_colors");
    Stroke({{-38, -56}, {-48, 0}, {-42, 30}, {-18, 34}});
    Run("wait 3");
    EXPECT_EQ(HitCount(), 1);
    Stroke({{38, -56}, {48, 0}, {42, 30}, {18, 34}});
    // One new stroke gives two arrows: the first shooter fires again along with the second.
    ASSERT_EQ(Arrows().size(), 2u);
    EXPECT_EQ(Arrows()[0]->ColorType(), ShooterColorType::Red);
    EXPECT_EQ(Arrows()[1]->ColorType(), ShooterColorType::Blue);
    Run("until state AllTargetsHitted");
}

TEST_F(Drawing, AFinishedLevelTakesNoMoreStrokes) {
    Play("Draw", "test_stroke_wall");
    Stroke(OverTheWall);
    // The closing "events" command reads off the states so far; otherwise the "Playing" of the
    // winning stroke would fail the check below.
    Run("until state AllTargetsHitted\nevents");
    EXPECT_GT(FirstShooter().DrawingPathDistance(), 0) << "the path fades";
    Stroke(IntoTheSky);
    // Not IsEmpty, because "EndPlaying" may still follow "AllTargetsHitted" at this point.
    EXPECT_THAT(Events("state"), testing::Not(testing::Contains("Playing")));

    Play("Draw", "test_stroke_pair");
    Stroke({{-38, -56}, {-56, -20}, {-56, 24}, {-35, 24}});
    Run("until state EndPlaying\nevents");
    Stroke(IntoTheSky);
    EXPECT_THAT(Events("state"), IsEmpty());
}

TEST_F(Drawing, AStrokeThatIsInterruptedLeavesTheNextOneFree) {
    Play("Draw", "test_stroke_wall");
    const std::function<void()> interruptions[] = {
        [] { GameServices::Instance()->LevelControllerService()->Stage()->OnStartChangeStage.Raise(); },
        [this] {
            // Input is allowed again while a touch begun under the ban is still down, and that
            // touch must not fire. The last Down gives the shared Up in the loop something to
            // release.
            ShooterInput::OnShouldForbidInput.Raise();
            Up();
            Down({-38, -56});
            Glide({-30, 0});
            ShooterInput::OnShouldAllowInput.Raise();
            Up();
            EXPECT_THAT(Arrows(), IsEmpty());
            Down({20, 60});
        }};
    for (const auto& interrupt : interruptions) {
        Down({-38, -56});
        Glide({-30, 0});
        interrupt();
        Up();
        EXPECT_THAT(Arrows(), IsEmpty());
        // Puts the level back into play after either interruption, so the stroke that follows
        // tests for leftovers of the interrupted one.
        LevelsManager::Instance()->GetLevel()->ForcePlay();
        Stroke(IntoTheSky);
        EXPECT_EQ(Arrows().size(), 1u);
    }
}

TEST_F(Drawing, AnArrowPassesItsShooterUnlessShootersMayBeKilled) {
    // The last leg runs back at y = -54, two units above the start at (-38, -56), so the arrow
    // passes through its own shooter.
    const std::vector<Vector2> loop{{-38, -56}, {-20, -40}, {-38, -20}, {-56, -40}, {-56, -54}, {-20, -54}};
    Play("Draw", "test_stroke_wall");
    Stroke(loop);
    Run("wait 3");
    EXPECT_EQ(HitCount(), 0);

    // Set before Boot and Play so that the level loads with it; the stroke stays the same, leaving
    // this setting as the difference.
    PlayerData::SetUaKillingShootersEnabled(true);
    Boot();
    Play("Draw", "test_stroke_wall");
    Stroke(loop);
    Run("until state FriendlyDeath");
}

class DrawingAtFrameRate : public Drawing, public testing::WithParamInterface<int> {};

TEST_P(DrawingAtFrameRate, MissesThenWinsAndLosesAlike) {
    Play("Draw", "test_stroke_pair", fmt::format("--fps {}", GetParam()));
    Stroke(IntoTheSky);
    Run("wait 2");
    EXPECT_EQ(HitCount(), 0);
    Run("solve");

    Play("Draw", "test_stroke_pair");
    Stroke({{-38, -56}, {-56, -20}, {-56, 24}, {-35, 24}});
    Run("until state FriendlyDeath");
}

// With an empty prefix the tests are named after the fixture alone, with endings /0, /1 and /2 for
// 30, 60 and 144 frames per second.
INSTANTIATE_TEST_SUITE_P(, DrawingAtFrameRate, testing::Values(30, 60, 144));

}  // namespace

}  // namespace Inkvale
