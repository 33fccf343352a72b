/*
 * Names petsTrajectoryClearDuration for the field visitor, after the fields that the base class
 * names.
 */
#include "shooting/drawers/ShooterTrajectoryDrawSettings.h"

#include "engine/base/Fields.h"

namespace Inkvale {

void ShooterTrajectoryDrawSettings::Fields(FieldVisitor& visit) {
    TrajectoryDrawSettings::Fields(visit);
    visit("petsTrajectoryClearDuration", petsTrajectoryClearDuration);
}

}  // namespace Inkvale
