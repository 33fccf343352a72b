#pragma once

#include <span>
#include <vector>

#include "engine/base/Enum.h"
#include "engine/base/Math.h"

namespace Inkvale {

INKVALE_ENUM(PathType, Linear, CatmullRom);

/// The plane that a path was drawn in. A path never turns what it moves, so all modes travel alike.
INKVALE_ENUM(PathMode, Ignore, Full3D, TopDown2D, Sidescroller2D);

/// A straight or curved line through points, measured so that it can be travelled at constant speed.
class TweenPath {
public:
    TweenPath() = default;
    /// A curved path is measured with `resolution` chords between two points. `points` must not be empty.
    TweenPath(std::span<const Vector3> points, PathType type, int resolution);

    float Length() const { return distances.back(); }
    /// How far along the path the point with this index lies.
    float DistanceTo(size_t point) const { return distances[point * chordsPerSpan]; }
    Vector3 PositionAt(float distance) const;

private:
    std::vector<Vector3> samples;
    std::vector<float> distances;
    size_t chordsPerSpan = 1;
};

}  // namespace Inkvale
