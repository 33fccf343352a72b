#include "core/services/GameServices.h"
#include "core/settings/IngameData.h"
#include "core/settings/ShooterSettings.h"
#include "core/utils/CommonUtility.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "levels/Level.h"
#include "levels/LevelsManager.h"
#include "levels/controllers/ILevelControllerService.h"
#include "levels/controllers/LevelProjectileController.h"
#include "levels/controllers/LevelTargetController.h"
#include "objects/monolith/LevelObjectMonolith.h"
#include "shooting/StrokeFlight.h"
#include "shooting/animation/ShooterAimingAnimation.h"

namespace Inkvale {
namespace {

using testing::IsEmpty;

enum class Shape { Straight, Curved, ZigZag };

/// The arrow's sway about the line that it flies, while in open air.
constexpr float MostOffLine = 1.5f;
/// Below anything that a player could see, above the rounding of positions.
constexpr float MostStepBack = 0.05f;
constexpr float CurveRadius = 20;
constexpr float ZigZagLeg = 5;
constexpr float ZigZagAngle = 50;

/// Where a stroke is drawn: on that level, out of the start zone along that heading, in degrees.
struct Range {
    const char* title;
    float heading;
};

/// From the tap point straight out of the start zone along the heading, then `tail` units of the shape beyond it.
std::vector<Vector2> StrokeOf(Shape shape, Vector2 tap, Rect zone, float heading, float tail) {
    const Vector2 way = Rotated({1, 0}, heading);
    const auto toSide = [](float from, float to, float step) {
        return step > 0 ? (to - from) / step : std::numeric_limits<float>::max();
    };
    const float out = std::min({toSide(tap.x, zone.XMax(), way.x), toSide(-tap.x, -zone.x, -way.x),
                                toSide(tap.y, zone.YMax(), way.y), toSide(-tap.y, -zone.y, -way.y)});
    const Vector2 exit = tap + way * out;
    const auto along = [&](float length) {
        if (shape == Shape::Straight) return exit + way * length;
        if (shape == Shape::Curved) {
            // Turning to the left of the heading.
            const float angle = length / CurveRadius;
            return exit + Rotated(CurveRadius * Vector2(std::sin(angle), 1 - std::cos(angle)), heading);
        }
        Vector2 point = exit;
        for (float leg = 0; leg < length; leg += ZigZagLeg) {
            const float turn = static_cast<int>(leg / ZigZagLeg) % 2 == 0 ? ZigZagAngle : -ZigZagAngle;
            point += Rotated(way, turn) * std::min(ZigZagLeg, length - leg);
        }
        return point;
    };
    std::vector<Vector2> stroke{tap, exit};
    if (shape != Shape::Straight) {
        for (float length = 2; length < tail; length += 2) stroke.push_back(along(length));
    }
    if (tail > 0) stroke.push_back(along(tail));
    return stroke;
}

std::string NameOf(Shape shape) {
    return shape == Shape::Straight ? "straight" : shape == Shape::Curved ? "curved" : "zigzag";
}

// A failing case names its level, heading and shape rather than the bytes of its parameters.
void PrintTo(const Range& range, std::ostream* out) {
    *out << range.title << " at " << range.heading << " degrees";
}

void PrintTo(Shape shape, std::ostream* out) {
    *out << NameOf(shape);
}

class StrokeTail : public StrokeFlight, public testing::WithParamInterface<std::tuple<Range, Shape>> {};

// Tails past the start zone from nothing to 40 units, in half units: every one that leaves the zone fires, and its
// arrow flies the line forward, close to it, until it meets something.
TEST_P(StrokeTail, FiresAndFliesForwardAlongTheLine) {
    const auto [range, shape] = GetParam();
    const char* title = range.title;
    Play("Draw", title);
    const Rect zone = StartZone();
    const Vector2 tap = TapPoint();

    std::vector<std::string> faults;
    int frames = 0;
    for (int halves = 0; halves <= 80; ++halves) {
        const float tail = static_cast<float>(halves) / 2;
        const Flight flight = Watch(StrokeOf(shape, tap, zone, range.heading, tail));
        frames += flight.frames;
        if (tail > 0 && flight.shots != 1) faults.push_back(fmt::format("{}: {} shots", tail, flight.shots));
        if (flight.worstStepBack > MostStepBack)
            faults.push_back(fmt::format("{}: {:.2f} back", tail, flight.worstStepBack));
        if (flight.worstOffLine > MostOffLine)
            faults.push_back(fmt::format("{}: {:.2f} off the line", tail, flight.worstOffLine));
        // A stroke that wins or loses the level ends its drawing.
        if (LevelsManager::Instance()->GetLevel()->CurrentState() != LevelState::Playing) Play("Draw", title);
    }
    EXPECT_THAT(faults, IsEmpty());
    EXPECT_GT(frames, 81) << "the arrows were watched in flight";
}

INSTANTIATE_TEST_SUITE_P(, StrokeTail,
                         testing::Combine(testing::Values(Range{"test_range", 0}, Range{"test_range", 35},
                                                          Range{"draw_003", 0}, Range{"draw_002", 0}),
                                          testing::Values(Shape::Straight, Shape::Curved, Shape::ZigZag)),
                         [](const auto& info) {
                             const Range& range = std::get<0>(info.param);
                             return fmt::format("{}_{}_{}", range.title, static_cast<int>(range.heading),
                                                NameOf(std::get<1>(info.param)));
                         });

/// Shares of the drawing levels, each a case of its own so that they run side by side.
constexpr int GroundShares = 6;
/// How steep to a wall's face an arrow must meet it to stick, in degrees, and how near that a case is left undecided.
constexpr float SteepToStick = 60;
constexpr float AngleMargin = 5;
/// Nearer a wall's corner than this, units, an arrow may be judged by the other face.
constexpr float CornerMargin = 4;
/// How far under the top of the ground the strokes along it are drawn.
constexpr std::array GroundDepths{0.2f, 1.5f, 3.0f};

/// Where the stroke first leaves the zone, which is where its path starts.
std::optional<Vector2> ZoneExit(const std::vector<Vector2>& stroke, Rect zone) {
    for (std::size_t i = 1; i < stroke.size(); ++i) {
        if (zone.Contains(stroke[i])) continue;
        const std::optional<Vector3> exit =
            CommonUtility::LineRectIntersection(Vector3(stroke[i - 1], 0), Vector3(stroke[i], 0), zone);
        return exit ? std::optional(Vector2(*exit)) : std::nullopt;
    }
    return std::nullopt;
}

/// Strokes into the ground under a shooter: down, and down aslant, and along the ground just under its top.
std::vector<std::pair<std::string, std::vector<Vector2>>> StrokesIntoGround(Vector2 tap, float top) {
    std::vector<std::pair<std::string, std::vector<Vector2>>> strokes;
    for (const float heading : {-90.0f, -60.0f, -120.0f})
        strokes.emplace_back(fmt::format("down at {}", heading), std::vector{tap, tap + Rotated({60, 0}, heading)});
    for (const float depth : GroundDepths) {
        for (const float side : {-1.0f, 1.0f}) {
            const Vector2 under(tap.x, top - depth);
            strokes.emplace_back(fmt::format("{} under the top towards {}", depth, side),
                                 std::vector{tap, under, under + Vector2(side * 30, 0)});
        }
    }
    return strokes;
}

class StrokeIntoGround : public StrokeFlight, public testing::WithParamInterface<int> {
protected:
    /// The outline of the wall that the shooter stands on, and the height of its top under the shooter's feet.
    struct Ground {
        std::vector<Vector2> outline;
        float top = 0;
    };

    /// A new drawing makes some walls again, so a wall is known by where it is.
    static bool IsWallAround(const Collider2D* collider, Vector2 point) {
        const auto wall = collider ? collider->GetComponent<LevelObjectMonolith>() : nullptr;
        return wall && wall->MonolithCollider().Get() == collider &&
               CommonUtility::IsPointInPolygon(point, WorldOutline(*wall));
    }

    static bool IsGroundUnder(const Collider2D* collider, const Shooter& shooter) {
        return IsWallAround(collider, Vector2(shooter.transform->Position()) - Vector2(0, 0.5f));
    }

    /// Whether an arrow that flew in from open air along the way from the weapon to where the path starts would stick
    /// where that way enters the wall, steep to its face, or break on it, at a glance; none near the bound between, nor
    /// near a corner, where the other face may be the one that judges it.
    static std::optional<bool> SticksFromOpenAir(const Shooter& shooter, Vector2 start,
                                                 const std::vector<Vector2>& outline) {
        const Vector2 root = shooter.AimingAnimation()->WeaponRoot()->Position();
        for (std::size_t i = 0; i < outline.size(); ++i) {
            const Vector2 from = outline[i];
            const Vector2 to = outline[(i + 1) % outline.size()];
            const std::optional<Vector2> entry = CommonUtility::LineSegmentsIntersection(root, start, from, to);
            if (!entry) continue;
            if (std::min(glm::distance(*entry, from), glm::distance(*entry, to)) < CornerMargin) return std::nullopt;
            const Vector2 way = start - root;
            const float steepness = std::min(Angle(way, to - from), Angle(way, from - to));
            if (steepness > SteepToStick + AngleMargin) return true;
            if (steepness < SteepToStick - AngleMargin) return false;
            return std::nullopt;
        }
        return std::nullopt;
    }

    static std::optional<Ground> GroundUnder(const Shooter& shooter) {
        const Vector2 feet = shooter.transform->Position();
        for (const Ref<LevelObjectMonolith>& wall : Scene::Get().FindAll<LevelObjectMonolith>()) {
            const std::vector<Vector2> outline = WorldOutline(*wall);
            if (outline.size() < 3 || !CommonUtility::IsPointInPolygon(feet - Vector2(0, 0.5f), outline)) continue;
            std::optional<float> top;
            for (std::size_t i = 0; i < outline.size(); ++i) {
                const std::optional<Vector2> crossing = CommonUtility::LineSegmentsIntersection(
                    feet + Vector2(0, 3), feet - Vector2(0, 0.5f), outline[i], outline[(i + 1) % outline.size()]);
                if (crossing) top = std::max(crossing->y, top.value_or(crossing->y));
            }
            if (top) return Ground{outline, *top};
        }
        return std::nullopt;
    }
};

// A stroke that leaves the start zone inside the ground launches its arrow where the ground would have met it from
// open air: it never moves deeper inside a wall than its own breadth, and it stops on the ground it went in, stuck
// where it meets the face steeply and broken where it glances off, as an arrow that flew there would.
TEST_P(StrokeIntoGround, MeetsTheGroundItGoesInto) {
    Boot("--pref main_drw_tutorial=1");
    int levels = 0;
    int entered = 0;
    std::vector<std::string> faults;
    const Json answer = Run("levels");
    for (const Json& level : answer.At("levels").AsArray()) {
        if (level.At("mode").AsString() != "Draw" || level.At("type").AsString() == "Bonus") continue;
        if (levels++ % GroundShares != GetParam()) continue;
        const std::string title = level.At("title").AsString();
        Play("Draw", title);
        const std::size_t shooters = GameServices::Instance()->LevelControllerService()->Target()->GetShooters().size();
        for (std::size_t index = 0; index < shooters; ++index) {
            const Shooter& shooter =
                *GameServices::Instance()->LevelControllerService()->Target()->GetShooters()[index];
            const std::optional<Ground> ground = GroundUnder(shooter);
            if (!ground) continue;
            for (const auto& [name, stroke] : StrokesIntoGround(TapPoint(shooter), ground->top)) {
                const std::optional<Vector2> exit = ZoneExit(stroke, StartZone(shooter));
                const bool isInGround = exit && CommonUtility::IsPointInPolygon(*exit, ground->outline);
                const WallFlight flight = WatchInWalls(stroke, shooter);
                const std::string where = fmt::format("{} shooter {} {}", title, index, name);
                if (flight.shots != 1) faults.push_back(fmt::format("{}: {} shots", where, flight.shots));
                if (flight.deepestInWall > flight.radius)
                    faults.push_back(fmt::format("{}: {:.2f} inside a wall", where, flight.deepestInWall));
                if (isInGround) {
                    ++entered;
                    if (!IsGroundUnder(flight.firstContact.Get(), shooter) || !flight.isStopped)
                        faults.push_back(fmt::format("{}: not stopped by the ground", where));
                    const std::optional<bool> sticks = SticksFromOpenAir(shooter, *exit, ground->outline);
                    if (flight.isStopped && sticks && *sticks != flight.isStuck)
                        faults.push_back(fmt::format("{}: {} where an arrow from open air {}", where,
                                                     flight.isStuck ? "stuck" : "broke",
                                                     *sticks ? "sticks" : "breaks"));
                }
                if (LevelsManager::Instance()->GetLevel()->CurrentState() != LevelState::Playing) Play("Draw", title);
            }
        }
    }
    EXPECT_THAT(faults, IsEmpty());
    EXPECT_GT(entered, 3 * levels / GroundShares) << "the strokes went into the ground";
}

INSTANTIATE_TEST_SUITE_P(, StrokeIntoGround, testing::Range(0, GroundShares));

class StrokeUnderLedge : public StrokeIntoGround {};

// A ledge beside the shooter's head reaches into its start zone: a stroke that leaves the zone inside the ledge, into
// its side or along just over its underside, launches its arrow where the ledge would have met it from open air, and
// the ledge stops it as it would one that flew there.
TEST_F(StrokeUnderLedge, MeetsTheLedgeItGoesInto) {
    Boot("--pref main_drw_tutorial=1");
    Play("Draw", "test_draw_ledge");
    const Shooter& shooter = FirstShooter();
    const Vector2 tap = TapPoint(shooter);
    constexpr float Underside = -58;
    std::vector<std::pair<std::string, std::vector<Vector2>>> strokes;
    for (const float heading : {0.0f, 20.0f, 45.0f})
        strokes.emplace_back(fmt::format("into the side at {}", heading),
                             std::vector{tap, tap + Rotated({40, 0}, heading)});
    for (const float depth : GroundDepths) {
        const Vector2 over(tap.x, Underside + depth);
        strokes.emplace_back(fmt::format("{} over the underside", depth),
                             std::vector{tap, over, over + Vector2(40, 0)});
    }
    std::vector<std::string> faults;
    for (const auto& [name, stroke] : strokes) {
        const std::optional<Vector2> exit = ZoneExit(stroke, StartZone(shooter));
        ASSERT_TRUE(exit) << name;
        const std::vector<Vector2>* ledge = nullptr;
        std::vector<Vector2> outline;
        for (const Ref<LevelObjectMonolith>& wall : Scene::Get().FindAll<LevelObjectMonolith>()) {
            if (CommonUtility::IsPointInPolygon(*exit, WorldOutline(*wall))) outline = WorldOutline(*wall);
        }
        if (!outline.empty()) ledge = &outline;
        ASSERT_TRUE(ledge) << name << " leaves the zone inside the ledge";
        const WallFlight flight = WatchInWalls(stroke, shooter);
        if (flight.shots != 1) faults.push_back(fmt::format("{}: {} shots", name, flight.shots));
        if (flight.deepestInWall > flight.radius)
            faults.push_back(fmt::format("{}: {:.2f} inside a wall", name, flight.deepestInWall));
        if (!IsWallAround(flight.firstContact.Get(), *exit) || !flight.isStopped)
            faults.push_back(fmt::format("{}: not stopped by the ledge", name));
        const std::optional<bool> sticks = SticksFromOpenAir(shooter, *exit, *ledge);
        if (flight.isStopped && sticks && *sticks != flight.isStuck)
            faults.push_back(fmt::format("{}: {} where an arrow from open air {}", name,
                                         flight.isStuck ? "stuck" : "broke", *sticks ? "sticks" : "breaks"));
        if (LevelsManager::Instance()->GetLevel()->CurrentState() != LevelState::Playing)
            Play("Draw", "test_draw_ledge");
    }
    EXPECT_THAT(faults, IsEmpty());
}

class StrokeReplay : public StrokeFlight {};

// The finger's last step is often shorter than the spacing of points, and dropped, but where it lets go still counts.
TEST_F(StrokeReplay, ALastStepOutOfTheZoneShorterThanThePointSpacingFires) {
    Play("Draw", "test_range");
    const float spacing = IngameData::Settings().shooter->input.minDistanceBetweenPoints;
    const Vector2 edge = Finger::FromWorld({StartZone().XMax(), TapPoint().y});
    for (const bool isOut : {false, true}) {
        SCOPED_TRACE(isOut);
        driver->finger.Down(Finger::FromWorld(TapPoint()));
        driver->finger.Move(edge - Vector2(spacing / 2, 0));
        const Vector2 last = edge + Vector2(isOut ? spacing / 4 : -spacing / 4, 0);
        driver->finger.Move(last);
        driver->finger.Up(last);
        EXPECT_EQ(GameServices::Instance()->LevelControllerService()->Projectile()->ActiveProjectiles().size(),
                  isOut ? 1u : 0u);
    }
}

// Strokes seen to step back just after the launch, or to fire nothing at all when they barely left the zone.
TEST_F(StrokeReplay, FiresAndFliesForward) {
    struct Replay {
        const char* title;
        std::vector<Vector2> stroke;
        /// It leaves the zone in open air, so its arrow flies before it meets anything; draw_603's leaves it under the
        /// ground, which its arrow meets at once.
        bool isInOpenAir = true;
    };
    const Replay strokes[] = {
        {"test_range", {{-48, -56}, {-35, -56}}},
        {"draw_002",
         {{-44.00f, -69.44f},
          {-45.21f, -67.13f},
          {-45.80f, -64.59f},
          {-45.72f, -61.98f},
          {-44.98f, -59.48f},
          {-43.63f, -57.25f},
          {-41.76f, -55.44f},
          {-39.48f, -54.16f},
          {-36.96f, -53.51f},
          {-34.35f, -53.51f}}},
        {"draw_301",
         {{-44.00f, -57.44f},
          {-47.53f, -55.81f},
          {-45.62f, -50.79f},
          {-50.96f, -50.29f},
          {-49.05f, -45.28f},
          {-54.39f, -44.78f},
          {-54.29f, -40.89f}}},
        {"draw_603",
         {{-49.24f, -74.68f},
          {-48.02f, -78.68f},
          {-53.42f, -80.74f},
          {-50.00f, -85.39f},
          {-55.40f, -87.44f},
          {-51.99f, -92.10f},
          {-55.18f, -94.80f}},
         false},
    };
    for (const auto& [title, stroke, isInOpenAir] : strokes) {
        SCOPED_TRACE(title);
        Play("Draw", title);
        const Flight flight = Watch(stroke);
        EXPECT_EQ(flight.shots, 1);
        if (isInOpenAir) EXPECT_GT(flight.frames, 0) << "the arrow was watched in flight";
        EXPECT_LE(flight.worstStepBack, MostStepBack);
        EXPECT_LE(flight.worstOffLine, MostOffLine);
    }
}

}  // namespace
}  // namespace Inkvale
