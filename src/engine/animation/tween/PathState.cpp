/*
 * Maps time to a distance along a path fixed in Begin, writes the position there and counts the
 * waypoints passed.
 */
#include "engine/animation/tween/PathState.h"

namespace Inkvale {
namespace {

constexpr float samePointDistance = 1e-3f;

}  // namespace

void PathState::Begin() {
    const Vector3 start = read();
    if (isRelative)
        for (Vector3& point : points) point += start;
    if (points.empty() || glm::distance(start, points.front()) > samePointDistance) {
        // Keeps a distant object from jumping to the first point; firstWaypoint then hides this
        // extra point from the reported indices.
        points.insert(points.begin(), start);
        firstWaypoint = 1;
    }
    path = TweenPath(points, type, resolution);
    Rewind();
}

void PathState::Apply(double time, bool withCallbacks) {
    const float distance = path.Length() * Progress(time);
    write(path.PositionAt(distance) + (points.back() - points.front()) * Increments());

    while (reached > firstWaypoint && path.DistanceTo(reached - 1) > distance) --reached;
    // Tested again before each report because a callback may kill the tween.
    while (IsAlive() && reached < points.size() && path.DistanceTo(reached) <= distance) {
        const int waypoint = int(reached++ - firstWaypoint);
        if (withCallbacks) onWaypointChange(waypoint);
    }
}

}  // namespace Inkvale
