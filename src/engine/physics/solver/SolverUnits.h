#pragma once

#include <box2d/b2_math.h>

#include "engine/base/Math.h"

namespace Inkvale {

/// Box2D's tolerances suit things about a metre across, which a block is at this scale.
inline constexpr float MetresPerUnit = 0.1f;

inline b2Vec2 ToSolver(Vector2 units) {
    return {units.x * MetresPerUnit, units.y * MetresPerUnit};
}

inline Vector2 FromSolver(b2Vec2 metres) {
    return Vector2(metres.x, metres.y) / MetresPerUnit;
}

}  // namespace Inkvale
