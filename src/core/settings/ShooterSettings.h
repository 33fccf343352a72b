#pragma once

#include "engine/assets/Asset.h"
#include "engine/base/Rect.h"

namespace Inkvale {

/// How a shooter takes its input and what it collides with.
class ShooterSettings final : public Asset {
public:
    struct Input {
        void Fields(FieldVisitor& visit);

        float shotRendererMagnitude = 0.0f;
        float returnedAimingTime = 0.0f;
        /// Between two recorded points of a drawing.
        float minDistanceBetweenPoints = 0.1f;
    };

    struct Collision {
        void Fields(FieldVisitor& visit);

        /// Seconds after a shot before the shooter's own projectile may hit it.
        float delayToSelfKillAllow = 0.1f;
        Vector2 collisionRectOffset;
        Rect collisionRect;
    };

    void Fields(FieldVisitor& visit) override;

    Input input;
    Collision collision;
};

}  // namespace Inkvale
