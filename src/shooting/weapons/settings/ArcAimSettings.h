#pragma once

#include "engine/base/Math.h"

namespace Inkvale {

class FieldVisitor;

/// Describes aiming along an arc: how long a throw flies, and the dots that show it.
struct ArcAimSettings {
    void Fields(FieldVisitor& visit);

    Vector2 defaultDirection;
    float minOffsetForFlipX = 0;
    Vector2 directionOffsetPerUnit;
    float distanceForMinFlyTime = 0;
    float distanceForMaxFlyTime = 0;
    float minProjectileFlyTime = 0;
    float maxProjectileFlyTime = 0;
    float trajectorySpeed = 0;
    int dotsCount = 0;
    float dotsSpawnDelay = 0;
    float interval = 0;
};

}  // namespace Inkvale
