#pragma once

#include <variant>

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_edge_shape.h>
#include <box2d/b2_polygon_shape.h>

#include "engine/physics/shapes/ConvexShape.h"

namespace Inkvale {

/// A convex shape in Box2D's terms.
class SolverShape {
public:
    explicit SolverShape(const ConvexShape& source);

    /// Null for a shape too small or flat for the solver, which would abort on it.
    const b2Shape* Get() const {
        return isUsable ? std::visit([](const b2Shape& kind) { return &kind; }, shape) : nullptr;
    }

private:
    bool MakePolygon(const ConvexShape& source);

    std::variant<b2CircleShape, b2EdgeShape, b2PolygonShape> shape;
    bool isUsable = false;
};

}  // namespace Inkvale
