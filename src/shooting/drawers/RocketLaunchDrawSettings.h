#pragma once

#include "shooting/drawers/TrajectoryDrawSettings.h"

namespace Inkvale {

/// How the preview of a boss rocket's path looks.
class RocketLaunchDrawSettings final : public TrajectoryDrawSettings {
public:
    void Fields(FieldVisitor& visit) override;

    float stepDistance = 0;
    /// Units a second.
    float fullTrajectoryDrawSpeed = 0;
};

}  // namespace Inkvale
