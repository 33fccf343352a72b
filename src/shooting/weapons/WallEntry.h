#pragma once

#include <optional>
#include <span>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"

namespace Inkvale {

class LevelObjectMonolith;

/// Where a line first goes into a wall. A wall collides through an edge loop, which has no inside: a shot that set out
/// within one would meet nothing and sink through it, so a weapon asks this where its shot's way out first meets one.
struct WallEntry {
    /// Where the line first goes into a wall, on its outline; where the line starts within a wall already, the point of
    /// its outline nearest to that start, the shortest way out of it.
    static std::optional<WallEntry> Along(std::span<const Vector2> line);

    /// Where a circle of that radius, moving from `from` straight towards this entry, first touches its wall: `from`
    /// when it touches already.
    Vector2 Touch(Vector2 from, float radius) const;

    Ref<LevelObjectMonolith> wall;
    Vector2 point;
    /// The line started within the wall, so that nothing outside it leads to `point`.
    bool isFromInside = false;
};

}  // namespace Inkvale
