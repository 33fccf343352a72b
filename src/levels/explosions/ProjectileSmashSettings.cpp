/*
 * Describes one row of smash figures to a field visitor and looks up single values from the row of
 * a given object type. Each lookup goes through FindData, so a type without a row is handled here
 * and not by the caller.
 */
#include "levels/explosions/ProjectileSmashSettings.h"

#include "core/settings/FindRow.h"

namespace Inkvale {

void ProjectileSmashData::Fields(FieldVisitor& visit) {
    SettingsAssetBaseData::Fields(visit);
    visit("gravityScaleAnimation", gravityScaleAnimation);
    visit("savedVelocityPart", savedVelocityPart);
    visit("aditionalSmashForce", aditionalSmashForce);
    visit("torque", torque);
}

// The pointer leads into the row itself and is no copy, so it must not outlive the settings' rows.
const NumberAnimation* ProjectileSmashSettings::FindSmashGravityScaleAnimation(CollidableObjectType type) const {
    const Data* row = FindData(type);
    return row != nullptr ? &row->gravityScaleAnimation : nullptr;
}

float ProjectileSmashSettings::FindAdditionalSmashForce(CollidableObjectType type) const {
    // The row goes to ValueOf unchecked, null included, which is how a missing row ends up as 0.
    return ValueOf(FindData(type), &Data::aditionalSmashForce);
}

float ProjectileSmashSettings::FindAdditionalTorque(CollidableObjectType type) const {
    return ValueOf(FindData(type), &Data::torque);
}

float ProjectileSmashSettings::FindSavedVelocityPart(CollidableObjectType type) const {
    return ValueOf(FindData(type), &Data::savedVelocityPart);
}

}  // namespace Inkvale
