/*
 * Exposes the zone's link to its shooter, after the fields of the base component.
 */
#include "shooting/input/ShooterTapZone.h"

#include "engine/base/Fields.h"
#include "shooting/shooter/Shooter.h"

namespace Inkvale {

void ShooterTapZone::Fields(FieldVisitor& visit) {
    Component::Fields(visit);
    visit("shooter", shooter);
}

}  // namespace Inkvale
