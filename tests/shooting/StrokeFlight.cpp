/*
 * Fires an arrow by playing a stroke with the finger, then runs the game frame by frame and
 * measures the flight. Both watchers learn which arrow is theirs from the static shot event, which
 * they subscribe to before the stroke, since the shot happens inside it. One compares each
 * position with the line on screen and ends at the first contact; the other listens for contacts
 * from the moment of the shot and keeps sampling the depth in walls. The handlers are added under
 * the driver as owner and hold references to local variables, so they must be removed before the
 * method that added them returns.
 */
#include "shooting/StrokeFlight.h"

#include "core/settings/IngameData.h"
#include "core/settings/ShooterSettings.h"
#include "core/utils/CommonUtility.h"
#include "engine/base/FrameLoop.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/lines/LineRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "levels/collisions/CollisionNotifier.h"
#include "shooting/projectiles/Projectile.h"
#include "shooting/projectiles/flight/ProjectileShotComponent.h"
#include "shooting/projectiles/smash/ProjectileSmashApplyComponent.h"
#include "shooting/projectiles/stay/ProjectileStayApplyComponent.h"

namespace Inkvale {
namespace {

/// Long enough for the longest stroke's arrow to reach the end of its line, and to fly on a little.
constexpr int MostFrames = 150;
/// Frames watched once the arrow has passed the end of its line.
constexpr int FramesPastTheEnd = 10;
/// Long enough for an arrow to meet the wall under its shooter, and a broken one to fall on it.
constexpr int FramesInWalls = 45;

// The distance keeps its starting maximum when no segment could be measured, and Watch takes that
// as the sign of a line without length.
struct NearestOnLine {
    float distance = std::numeric_limits<float>::max();
    /// The way of the line there.
    Vector2 direction{0};
};

// Tries each segment of each piece. Pieces are not joined, so the gap between two of them is no
// part of the line. On a tie, as at a corner shared by two segments, the earlier one gives the
// direction.
NearestOnLine Nearest(const std::vector<std::vector<Vector2>>& line, Vector2 point) {
    NearestOnLine nearest;
    for (const std::vector<Vector2>& piece : line) {
        for (std::size_t i = 1; i < piece.size(); ++i) {
            // Points that coincide have no direction: normalizing a zero vector would give NaN and
            // spoil the dot products made with it.
            if (glm::distance(piece[i - 1], piece[i]) < 1e-4f) continue;
            const float distance = CommonUtility::CalculateDistanceFromPointToSegment(point, piece[i - 1], piece[i]);
            if (distance < nearest.distance) nearest = {distance, glm::normalize(piece[i] - piece[i - 1])};
        }
    }
    return nearest;
}

bool IsOfShooter(const Collider2D* collider, const Transform* shooter) {
    return collider->transform == shooter || collider->transform->IsChildOf(shooter);
}

}  // namespace

// Only the size of the settings' rectangle is used, not its own position. A shooter at (10, 0)
// with an offset of (-4, -2) and a size of (8, 10) gets the zone from (6, -2) to (14, 8).
Rect StrokeFlight::StartZone(const Shooter& shooter) {
    const ShooterSettings::Collision& zone = IngameData::Settings().shooter->collision;
    const Vector2 corner = Vector2(shooter.transform->Position()) + zone.collisionRectOffset;
    return Rect::FromMinMax(corner, corner + zone.collisionRect.Size());
}

Vector2 StrokeFlight::TapPoint(const Shooter& shooter) {
    return StartZone(shooter).Center();
}

// If nothing is fired, the arrow stays null, no frames run after the stroke, and the result keeps
// its defaults with 0 shots.
StrokeFlight::WallFlight StrokeFlight::WatchInWalls(const std::vector<Vector2>& stroke, const Shooter& shooter) {
    WallFlight flight;
    Ref<Projectile> arrow;
    const auto track = [&] {
        // An arrow that is hidden or whose body is no longer simulated adds nothing, so the depth
        // is that of the flight and not of where it came to rest.
        if (!arrow || !arrow->sceneObject->IsActiveInHierarchy() || !arrow->MainRigidbody2D()->IsSimulated()) return;
        flight.deepestInWall = std::max(flight.deepestInWall, DepthInWalls(arrow->CurrentPosition()));
    };
    const auto touch = [&](Collider2D* other) {
        if (!flight.firstContact && !IsOfShooter(other, shooter.transform)) flight.firstContact = other;
    };
    // From the shot on, which the stroke's last frame may already carry into a wall.
    // Another shooter fires its last path again, and a boss its rockets.
    Rect zone = StartZone(shooter);
    // One unit more on each side, so that an arrow launched right at the zone's border still
    // counts as this shooter's.
    zone = Rect::FromMinMax(zone.Min() - Vector2(1), zone.Max() + Vector2(1));
    ProjectileShotComponent::OnShotProduced.Add(driver.get(), [&](Projectile* projectile) {
        // The order matters: a shot from elsewhere returns before the count goes up. A second shot
        // from this zone is counted but not followed, so the result can say 2 shots while the rest
        // still describes the first arrow.
        if (!zone.Contains(projectile->CurrentPosition()) || ++flight.shots > 1) return;
        arrow = projectile;
        flight.radius = arrow->GetComponent<CircleCollider2D>()->Radius();
        for (const Ref<CollisionNotifier>& notifier : arrow->GetComponentsInChildren<CollisionNotifier>()) {
            notifier->OnCustomTriggerEnter2D.Add(driver.get(), [&](SceneObject*, Collider2D* other) { touch(other); });
            notifier->OnCustomCollisionEnter2D.Add(
                driver.get(), [&](SceneObject*, const Collision2D& collision) { touch(collision.collider); });
        }
        // The launch position is measured too, without waiting for the next drawn frame.
        track();
    });
    // The first end is final: an arrow that sticks and is smashed later stays recorded as stuck.
    const auto stop = [&](Projectile* projectile, bool isStuck) {
        if (projectile != arrow || flight.isStopped) return;
        flight.isStopped = true;
        flight.isStuck = isStuck;
    };
    ProjectileStayApplyComponent::OnStopProjectile.Add(driver.get(), [&](Projectile* stuck) { stop(stuck, true); });
    ProjectileSmashApplyComponent::OnSmashProjectile.Add(driver.get(),
                                                         [&](Projectile* broken) { stop(broken, false); });
    // Sampling in the draw phase also covers frames that run within the stroke, which a reading in
    // the loop below would miss.
    FrameLoop::On(FramePhase::Draw).Add(driver.get(), track);

    Stroke(stroke);
    for (int frame = 0; frame < FramesInWalls && arrow; ++frame) driver->RunFrame();

    FrameLoop::On(FramePhase::Draw).RemoveAll(driver.get());
    ProjectileShotComponent::OnShotProduced.RemoveAll(driver.get());
    ProjectileStayApplyComponent::OnStopProjectile.RemoveAll(driver.get());
    ProjectileSmashApplyComponent::OnSmashProjectile.RemoveAll(driver.get());
    if (arrow) StopHearing(*arrow);
    return flight;
}

// Should a stroke fire more than once, all shots are counted and the last arrow is watched. The
// early returns come before any contact handler is added, so they have none to remove.
StrokeFlight::Flight StrokeFlight::Watch(const std::vector<Vector2>& stroke) {
    Flight flight;
    Ref<Projectile> arrow;
    ProjectileShotComponent::OnShotProduced.Add(driver.get(), [&](Projectile* projectile) {
        ++flight.shots;
        arrow = projectile;
    });
    Stroke(stroke);
    ProjectileShotComponent::OnShotProduced.RemoveAll(driver.get());
    if (!arrow) return flight;

    const std::vector<std::vector<Vector2>> line = ShownLine();
    const Vector2 end = stroke.back();
    const NearestOnLine atEnd = Nearest(line, end);
    // A line of no length has no way to fly.
    if (atEnd.distance == std::numeric_limits<float>::max()) return flight;
    // The line through the stroke's last point, square to this direction, divides flying along the
    // line from having passed its end.
    const Vector2 endDirection = atEnd.direction;
    const Transform* shooter = FirstShooter().transform;
    bool touched = false;
    for (const Ref<CollisionNotifier>& notifier : arrow->GetComponentsInChildren<CollisionNotifier>()) {
        notifier->OnCustomTriggerEnter2D.Add(
            driver.get(), [&](SceneObject*, Collider2D* other) { touched = touched || !IsOfShooter(other, shooter); });
        notifier->OnCustomCollisionEnter2D.Add(driver.get(), [&](SceneObject*, const Collision2D& collision) {
            touched = touched || !IsOfShooter(collision.collider, shooter);
        });
    }

    Vector2 before = arrow->CurrentPosition();
    int pastTheEnd = 0;
    for (int frame = 0; frame < MostFrames && pastTheEnd < FramesPastTheEnd; ++frame) {
        driver->RunFrame();
        // Leaves before measuring, so a position changed by an impact never enters the worst
        // values.
        if (touched || !arrow->sceneObject->IsActiveInHierarchy()) break;
        const Vector2 now = arrow->CurrentPosition();
        // The step is projected on the line's direction where the arrow was before it. With the
        // direction (1, 0), going from (5, 0) to (4.7, 0.1) is 0.3 back; a forward step comes out
        // negative and leaves the maximum alone.
        flight.worstStepBack = std::max(flight.worstStepBack, -glm::dot(now - before, Nearest(line, before).direction));
        // With the end at (10, 0) and the direction (1, 0), an arrow at (12, 1) gives 2 and has
        // passed. From there its distance to the line no longer counts, though steps back still
        // do.
        if (glm::dot(now - end, endDirection) > 0) {
            ++pastTheEnd;
        } else {
            flight.worstOffLine = std::max(flight.worstOffLine, Nearest(line, now).distance);
        }
        // Stays 0 when the arrow meets something in its first watched frame.
        ++flight.frames;
        before = now;
    }
    StopHearing(*arrow);
    return flight;
}

void StrokeFlight::StopHearing(const Projectile& arrow) {
    for (const Ref<CollisionNotifier>& notifier : arrow.GetComponentsInChildren<CollisionNotifier>()) {
        notifier->OnCustomTriggerEnter2D.RemoveAll(driver.get());
        notifier->OnCustomCollisionEnter2D.RemoveAll(driver.get());
    }
}

// Finds the line by the name of its scene objects, one piece for each matching renderer. Without a
// match the result is empty, and Watch then returns with the shots alone.
std::vector<std::vector<Vector2>> StrokeFlight::ShownLine() {
    std::vector<std::vector<Vector2>> line;
    for (const LineRenderer* renderer : Scene::Get().FindAll<LineRenderer>()) {
        if (renderer->sceneObject->name != "ShotLine") continue;
        line.push_back(CommonUtility::ToVector2Array(renderer->positions));
    }
    return line;
}

}  // namespace Inkvale
