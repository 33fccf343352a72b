#pragma once

#include "engine/base/Math.h"
#include "engine/render/shapes/Spline.h"

namespace Inkvale {

class FieldVisitor;

/// A point of a wall's outline, in the wall's space.
struct PointData {
    void Fields(FieldVisitor& visit);

    /// Of several records with one index, only the first counts.
    int pointIndex = 0;
    Vector3 pointPosition;
    ShapeTangentMode shapeTangentMode = ShapeTangentMode::Linear;
};

}  // namespace Inkvale
