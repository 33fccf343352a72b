#include "core/services/GameServices.h"
#include "core/utils/CommonUtility.h"
#include "drive/Finger.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "levels/Level.h"
#include "levels/LevelsManager.h"
#include "levels/collisions/CollidableObject.h"
#include "levels/controllers/ILevelControllerService.h"
#include "levels/controllers/LevelTargetController.h"
#include "objects/monolith/LevelObjectMonolith.h"
#include "shooting/StrokeFlight.h"
#include "shooting/animation/ShooterAimingAnimation.h"
#include "shooting/projectiles/Projectile.h"
#include "shooting/projectiles/flight/ProjectileShotComponent.h"
#include "shooting/projectiles/stay/ProjectileStayApplyComponent.h"
#include "shooting/projectiles/stay/ProjectileStayComponent.h"
#include "shooting/weapons/WallEntry.h"

namespace Inkvale {
namespace {

using testing::IsEmpty;

/// Shares of the drawing levels, each a case of its own so that they run side by side.
constexpr int CornerShares = 6;
/// How far from the shooter's start zone a corner is tried: as far as a stroke on the screen reaches from it.
constexpr float Reach = 80;
/// A vertex that turns less than this, in degrees, is hardly a corner.
constexpr float LeastTurn = 15;
/// How far the lines pass the corner, outside it, in units; and inside it.
constexpr std::array Clearances{0.3f, 0.6f, 1.0f};
constexpr float Inside = -0.3f;
/// The arrow's head reaches this far ahead of its middle, and back behind it; so far past the corner it has passed.
constexpr float Nose = 2.5f;
constexpr float Back = 2.5f;
/// How far past the corner the stroke goes on.
constexpr float StrokePast = 12;
/// In open air, on a straight line, the arrow keeps to it within this.
constexpr float MostOffLine = 0.05f;
/// A line cut into the wall meets it within this of where it goes in, counted along the way of the arrow's middle.
constexpr float MeetingSpread = 4;
constexpr int MostFrames = 120;

struct Wall {
    std::vector<Vector2> outline;
    bool canMove = false;
};

std::vector<Wall> Walls() {
    std::vector<Wall> walls;
    for (const Ref<LevelObjectMonolith>& wall : Scene::Get().FindAll<LevelObjectMonolith>()) {
        std::vector<Vector2> outline = ShootingTest::WorldOutline(*wall);
        if (outline.size() >= 3) walls.push_back({std::move(outline), wall->CanMove()});
    }
    return walls;
}

/// A corner within another wall is no corner that a line can pass.
bool IsWithinAnother(const std::vector<Wall>& walls, const Wall& own, Vector2 corner) {
    return std::ranges::any_of(walls, [&](const Wall& wall) {
        return &wall != &own && CommonUtility::IsPointInPolygon(corner, wall.outline);
    });
}

float SegmentsDistance(Vector2 a, Vector2 b, Vector2 c, Vector2 d) {
    if (CommonUtility::LineSegmentsIntersection(a, b, c, d)) return 0;
    return std::min({CommonUtility::CalculateDistanceFromPointToSegment(a, c, d),
                     CommonUtility::CalculateDistanceFromPointToSegment(b, c, d),
                     CommonUtility::CalculateDistanceFromPointToSegment(c, a, b),
                     CommonUtility::CalculateDistanceFromPointToSegment(d, a, b)});
}

float DistanceToWalls(const std::vector<Wall>& walls, Vector2 from, Vector2 to) {
    float nearest = std::numeric_limits<float>::max();
    for (const Wall& wall : walls) {
        for (std::size_t i = 0; i < wall.outline.size(); ++i) {
            nearest = std::min(
                nearest, SegmentsDistance(from, to, wall.outline[i], wall.outline[(i + 1) % wall.outline.size()]));
        }
    }
    return nearest;
}

/// How far along the line, from its start, it first crosses an outline.
std::optional<float> FirstCrossing(const std::vector<Wall>& walls, Vector2 from, Vector2 to) {
    std::optional<float> first;
    for (const Wall& wall : walls) {
        for (std::size_t i = 0; i < wall.outline.size(); ++i) {
            const std::optional<Vector2> crossing = CommonUtility::LineSegmentsIntersection(
                from, to, wall.outline[i], wall.outline[(i + 1) % wall.outline.size()]);
            if (crossing)
                first = std::min(first.value_or(std::numeric_limits<float>::max()), glm::distance(from, *crossing));
        }
    }
    return first;
}

float DistanceToRect(Vector2 point, Rect rect) {
    return glm::distance(point, glm::clamp(point, rect.Min(), rect.Max()));
}

/// One straight stroke from the shooter past a corner, at a signed clearance: above 0 the line passes outside the
/// corner, below 0 it cuts into the wall.
struct Pass {
    std::string name;
    Vector2 tap;
    Vector2 way;
    Vector2 corner;
    float clearance = 0;
    /// Along the line from the tap point: where the arrow sets out, where the corner lies, and for a cut where the line
    /// goes into the wall.
    float start = 0;
    float atCorner = 0;
    float entry = 0;

    std::vector<Vector2> Stroke() const { return {tap, tap + way * (atCorner + StrokePast)}; }
    float Along(Vector2 point) const { return glm::dot(point - tap, way); }
    float OffLine(Vector2 point) const { return std::abs(Cross(way, point - tap)); }
};

/// The line from the tap point that passes the corner at that clearance, if the corner stands out of its wall as seen
/// from there and the line meets nothing else on the way: no other wall, nor the rest of this one, comes nearer than
/// the corner, and the weapon's way to where the arrow sets out is clear.
std::optional<Pass> PassOf(const std::vector<Wall>& walls, const Shooter& shooter, Rect zone, Vector2 tap,
                           const Wall& wall, std::size_t index, float clearance) {
    const std::size_t count = wall.outline.size();
    const Vector2 corner = wall.outline[index];
    const Vector2 before = wall.outline[(index + count - 1) % count];
    const Vector2 after = wall.outline[(index + 1) % count];
    const Vector2 toCorner = corner - tap;
    const float distance = glm::length(toCorner);
    if (distance < 2 * std::abs(clearance) + 1) return std::nullopt;

    // The wall lies to one side of the line to the corner; the clear line passes on the other side of the corner.
    const float sideBefore = Cross(toCorner, before - corner);
    const float sideAfter = Cross(toCorner, after - corner);
    if (sideBefore * sideAfter < 0) return std::nullopt;
    const float wallSide = sideBefore + sideAfter > 0 ? 1.0f : -1.0f;
    const float offset = wallSide * clearance;
    const Vector2 way = Rotated(Normalized(toCorner), glm::degrees(std::asin(-offset / distance)));

    Pass pass{"", tap, way, corner, clearance};
    const std::optional<Vector3> exit =
        CommonUtility::LineRectIntersectionByDirection(Vector3(tap, 0), Vector3(way, 0), zone);
    if (!exit) return std::nullopt;
    pass.start = pass.Along(*exit);
    pass.atCorner = pass.Along(corner);
    // The head meets the corner in flight, not where it appears; the finger draws on the screen.
    if (pass.atCorner < pass.start + Nose + 1) return std::nullopt;
    const Vector2 end = Finger::FromWorld(pass.Stroke().back());
    if (end != glm::clamp(end, Vector2(0), Screen::Size())) return std::nullopt;
    const Vector2 root = shooter.AimingAnimation()->WeaponRoot()->Position();
    if (const std::optional<WallEntry> entry = WallEntry::Along(std::array{root, Vector2(*exit)});
        entry && !CommonUtility::Same(entry->point, *exit, 0.01f))
        return std::nullopt;

    const Vector2 from = tap + way * (pass.start - Back);
    if (clearance > 0) {
        // Only the corner comes as near as the clearance, until all of the head has passed it.
        const Vector2 to = tap + way * (pass.atCorner + Back + 1);
        if (DistanceToWalls(walls, from, to) < clearance - 0.01f) return std::nullopt;
        return pass;
    }
    // The line first goes into a wall beside the corner, and comes no nearer than the cut to any wall before.
    const std::optional<float> entry = FirstCrossing(walls, from, tap + way * (pass.atCorner + StrokePast));
    if (!entry) return std::nullopt;
    pass.entry = pass.start - Back + *entry;
    if (std::abs(pass.entry - pass.atCorner) > 2) return std::nullopt;
    if (DistanceToWalls(walls, from, tap + way * (pass.entry - 3)) < -clearance) return std::nullopt;
    return pass;
}

bool IsCornerOf(const LevelObjectMonolith& wall, Vector2 corner) {
    const std::vector<Vector2> outline = ShootingTest::WorldOutline(wall);
    return std::ranges::any_of(outline, [&](Vector2 point) { return CommonUtility::Same(point, corner, 0.01f); });
}

class ArrowPastCorners : public StrokeFlight, public testing::WithParamInterface<int> {
protected:
    /// What the arrow of one stroke met before all of its head had passed the corner.
    struct Outcome {
        bool isFired = false;
        /// Where along the line its middle was when a wall stopped or broke it; and whether that wall has the corner.
        std::optional<float> wallMet;
        bool isCornersWall = false;
        /// Something else stopped or broke it first.
        bool isOtherMet = false;
        float worstOffLine = 0;
        bool hasPassed = false;
    };

    Outcome Fly(const Pass& pass, const Shooter& shooter) {
        Outcome outcome;
        Ref<Projectile> arrow;
        bool isOver = false;
        const auto along = [&] { return pass.Along(arrow->CurrentPosition()); };
        const auto metWall = [&](bool isCornersWall) {
            if (isOver) return;
            isOver = true;
            outcome.wallMet = along();
            outcome.isCornersWall = isCornersWall;
        };
        const auto metOther = [&] {
            if (isOver) return;
            isOver = true;
            outcome.isOtherMet = true;
        };
        Rect zone = StartZone(shooter);
        zone = Rect::FromMinMax(zone.Min() - Vector2(1), zone.Max() + Vector2(1));
        ProjectileShotComponent::OnShotProduced.Add(driver.get(), [&](Projectile* projectile) {
            if (arrow || !zone.Contains(projectile->CurrentPosition())) return;
            arrow = projectile;
            outcome.isFired = true;
            // A laser, a liquid or a blast takes it away.
            arrow->OnShouldLaserDestroy.Add(driver.get(), [&] { metOther(); });
            arrow->OnShouldDestroy.Add(driver.get(), [&] { metOther(); });
            arrow->OnShouldSmash.Add(driver.get(), [&](CollidableObject* other) {
                const Ref<LevelObjectMonolith> wall = other ? other->Owner<LevelObjectMonolith>() : nullptr;
                if (!wall) return metOther();
                metWall(IsCornerOf(*wall, pass.corner));
            });
        });
        // A wall that holds it tells so before the stop; a figure that holds it only stops it.
        ProjectileStayComponent::OnProjectileStay.Add(driver.get(), [&](Projectile* stayed) {
            if (stayed == arrow) metWall(true);
        });
        ProjectileStayApplyComponent::OnStopProjectile.Add(driver.get(), [&](Projectile* stopped) {
            if (stopped == arrow) metOther();
        });

        Stroke(pass.Stroke());
        for (int frame = 0; frame < MostFrames && arrow && !isOver; ++frame) {
            if (!arrow->sceneObject->IsActiveInHierarchy()) break;
            if (along() > pass.start + 1)
                outcome.worstOffLine = std::max(outcome.worstOffLine, pass.OffLine(arrow->CurrentPosition()));
            if (along() > pass.atCorner + Back + 1) {
                outcome.hasPassed = true;
                break;
            }
            driver->RunFrame();
        }

        ProjectileShotComponent::OnShotProduced.RemoveAll(driver.get());
        ProjectileStayComponent::OnProjectileStay.RemoveAll(driver.get());
        ProjectileStayApplyComponent::OnStopProjectile.RemoveAll(driver.get());
        if (arrow) {
            arrow->OnShouldLaserDestroy.RemoveAll(driver.get());
            arrow->OnShouldDestroy.RemoveAll(driver.get());
            arrow->OnShouldSmash.RemoveAll(driver.get());
        }
        return outcome;
    }
};

// Every convex corner of a wall within reach of a drawing level's start zone, seen from the tap point: a straight line
// that clears it by 0.3, 0.6 or 1 unit flies on past it, along the line, and one that cuts 0.3 into the wall beside it
// meets that wall where it goes in. Only what walls do is judged; a line that meets a figure or a prop first is left,
// and so are the bonus levels, whose first seconds take no stroke, and the levels whose walls move.
TEST_P(ArrowPastCorners, FliesPastWhatItsLineClearsAndMeetsWhatItCuts) {
    Boot("--pref main_drw_tutorial=1");
    int levels = 0;
    int tried = 0;
    int judged = 0;
    std::vector<std::string> faults;
    const Json answer = Run("levels");
    for (const Json& level : answer.At("levels").AsArray()) {
        if (level.At("mode").AsString() != "Draw" || level.At("type").AsString() == "Bonus") continue;
        if (levels++ % CornerShares != GetParam()) continue;
        const std::string title = level.At("title").AsString();
        Play("Draw", title);
        const std::size_t shooters = GameServices::Instance()->LevelControllerService()->Target()->GetShooters().size();
        for (std::size_t index = 0; index < shooters; ++index) {
            const auto shooterNow = [index]() -> const Shooter& {
                return *GameServices::Instance()->LevelControllerService()->Target()->GetShooters()[index];
            };
            const Rect zone = StartZone(shooterNow());
            const Vector2 tap = TapPoint(shooterNow());
            const std::vector<Wall> walls = Walls();
            // A wall that moves may cross any line on its way.
            if (std::ranges::any_of(walls, &Wall::canMove)) break;
            std::vector<Pass> passes;
            for (const Wall& wall : walls) {
                const std::size_t count = wall.outline.size();
                for (std::size_t i = 0; i < count; ++i) {
                    const Vector2 in = wall.outline[i] - wall.outline[(i + count - 1) % count];
                    const Vector2 out = wall.outline[(i + 1) % count] - wall.outline[i];
                    // Outlines run clockwise, so a corner that stands out turns right.
                    if (Cross(in, out) >= 0 || Angle(in, out) < LeastTurn) continue;
                    if (DistanceToRect(wall.outline[i], zone) > Reach) continue;
                    if (IsWithinAnother(walls, wall, wall.outline[i])) continue;
                    std::vector<float> clearances(Clearances.begin(), Clearances.end());
                    clearances.push_back(Inside);
                    for (const float clearance : clearances) {
                        std::optional<Pass> pass = PassOf(walls, shooterNow(), zone, tap, wall, i, clearance);
                        if (!pass) continue;
                        const std::vector<Vector2> stroke = pass->Stroke();
                        pass->name = fmt::format(
                            "{} shooter {} corner ({:.2f}, {:.2f}) at {} (draw {:.2f} {:.2f} {:.2f} {:.2f})", title,
                            index, wall.outline[i].x, wall.outline[i].y, clearance, stroke[0].x, stroke[0].y,
                            stroke[1].x, stroke[1].y);
                        passes.push_back(*pass);
                    }
                }
            }
            for (const Pass& pass : passes) {
                ++tried;
                const Outcome outcome = Fly(pass, shooterNow());
                const bool isCut = pass.clearance < 0;
                if (!outcome.isFired) {
                    faults.push_back(fmt::format("{}: fired nothing", pass.name));
                } else if (outcome.wallMet) {
                    ++judged;
                    if (!isCut) {
                        faults.push_back(fmt::format("{}: met a wall {:.1f} from the corner", pass.name,
                                                     *outcome.wallMet - pass.atCorner));
                    } else if (!outcome.isCornersWall ||
                               std::abs(*outcome.wallMet + Nose - pass.entry) > MeetingSpread) {
                        faults.push_back(fmt::format("{}: met a wall {:.1f} from where it cuts in", pass.name,
                                                     *outcome.wallMet + Nose - pass.entry));
                    }
                } else if (outcome.isOtherMet) {
                    // A figure or a prop on the way: this line says nothing of the corner.
                } else {
                    ++judged;
                    if (isCut) faults.push_back(fmt::format("{}: flew through the wall", pass.name));
                    if (!outcome.hasPassed) faults.push_back(fmt::format("{}: never passed the corner", pass.name));
                }
                if (!isCut && outcome.worstOffLine > MostOffLine && !outcome.isOtherMet)
                    faults.push_back(fmt::format("{}: {:.2f} off the line", pass.name, outcome.worstOffLine));
                if (LevelsManager::Instance()->GetLevel()->CurrentState() != LevelState::Playing) Play("Draw", title);
            }
        }
    }
    EXPECT_THAT(faults, IsEmpty());
    EXPECT_GT(tried, 4 * levels / CornerShares) << "corners were tried";
    EXPECT_GE(judged * 4, tried * 3) << "most lines met nothing but walls";
}

INSTANTIATE_TEST_SUITE_P(, ArrowPastCorners, testing::Range(0, CornerShares));

}  // namespace
}  // namespace Inkvale
