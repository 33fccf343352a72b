/*
 * Names the rocket preview's own two values for the field visitor, after those of the base class.
 */
#include "shooting/drawers/RocketLaunchDrawSettings.h"

#include "engine/base/Fields.h"

namespace Inkvale {

void RocketLaunchDrawSettings::Fields(FieldVisitor& visit) {
    TrajectoryDrawSettings::Fields(visit);
    visit("stepDistance", stepDistance);
    visit("fullTrajectoryDrawSpeed", fullTrajectoryDrawSpeed);
}

}  // namespace Inkvale
