#pragma once

#include <vector>

#include "engine/base/Math.h"

namespace Inkvale {

class FieldVisitor;

/// The path along which a level object moves.
struct LevelObjectMoveSettings {
    /// Only x and y are used.
    std::vector<Vector3> path;
    /// Seconds of rest after each leg.
    float delayBetweenPoints = 0;
    /// Seconds for the whole path; each leg gets the share of its length.
    float totalMoveDuration = 0;
    /// Whether the path closes back to its first point.
    bool isCycled = false;

    void Fields(FieldVisitor& visit);

    bool CanMove() const { return !path.empty(); }
    float TotalPathDistance() const;
};

}  // namespace Inkvale
