#pragma once

#include "engine/base/Enum.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"

namespace Inkvale {

class Sprite;

/// On a clockwise outline a convex corner is an outer one.
INKVALE_ENUM(CornerFormType, None = 0, Outer = 1, Inner = 2);

/// One corner of a wall, and how its sprite is placed. Points are in the wall's space and angles in degrees.
struct CornerInfo {
    /// Looks its sprite up in the walls' settings.
    CornerInfo(CornerFormType formType, Vector2 parentPoint, float parentAngle, float cornerAngle, float offset);

    float Rotation() const;
    Vector2 Offset() const;
    Vector2 Position() const { return parentPosition + Offset(); }

    CornerFormType formType;
    Vector2 parentPosition;
    /// The direction of the edge that arrives here.
    float parentAngle;
    /// The turn, snapped.
    float cornerAngle;
    /// The thickness of the contour.
    float tileOffset;
    Ref<Sprite> cornerSprite;
};

}  // namespace Inkvale
