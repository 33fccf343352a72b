#pragma once

#include "shooting/drawers/TrajectoryDrawSettings.h"

namespace Inkvale {

/// How the player's strokes look.
class ShooterTrajectoryDrawSettings final : public TrajectoryDrawSettings {
public:
    void Fields(FieldVisitor& visit) override;

    /// Seconds in which a path fades when the pet is called.
    float petsTrajectoryClearDuration = 0;
};

}  // namespace Inkvale
