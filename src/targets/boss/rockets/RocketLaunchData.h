#pragma once

#include <vector>

#include "core/enums/ShooterColorType.h"
#include "engine/base/Math.h"

namespace Inkvale {

class FieldVisitor;

/// The rockets of one stage, in firing order.
struct RocketLaunchData {
    struct Data {
        void Fields(FieldVisitor& visit);

        bool CanFly() const { return trajectory.size() >= 2; }
        /// Past its last point a rocket keeps the direction of the last step of its path.
        bool HasHeading() const { return !CanFly() || Vector2(trajectory.end()[-1]) != Vector2(trajectory.end()[-2]); }

        /// Only x and y are used.
        std::vector<Vector3> trajectory;
        ShooterColorType colorType = ShooterColorType::None;
    };

    void Fields(FieldVisitor& visit);

    std::vector<Data> data;
};

}  // namespace Inkvale
