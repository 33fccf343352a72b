#pragma once

#include "engine/base/Math.h"

namespace Inkvale {

/// Two points in order, such as the ends of an outline's edge.
struct PointPair {
    Vector2 p0;
    Vector2 p1;

    Vector2 Point0() const { return p0; }
    Vector2 Point1() const { return p1; }
};

}  // namespace Inkvale
