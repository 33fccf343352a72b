/*
 * Finds how a portal treats a prop from the prop's shape and size. The Fields methods hand each
 * value to a visitor under a string key. The getters for a prop share one linear lookup, which may
 * give null, so each passes the result through ValueOf together with the member it wants. Limbs
 * are checked against a separate list of bone names.
 */
#include "objects/portals/PortalsSettings.h"

#include <algorithm>

#include "core/settings/FindRow.h"
#include "engine/base/Fields.h"
#include "foundation/diagnostics/CustomDebug.h"

namespace Inkvale {

// The visitor sees the quoted name and not the member's, so a member can be renamed while its key
// stays.
void PortalsSettings::ObjectsPortalData::Fields(FieldVisitor& visit) {
    visit("shapeType", shapeType);
    visit("sizeType", sizeType);
    visit("allowTeleport", allowTeleport);
    visit("exitOffset", exitOffset);
    visit("minVelocityMagnitudeForPortalExit", minVelocityMagnitudeForPortalExit);
    visit("maxVelocityMagnitudeForPortalExit", maxVelocityMagnitudeForPortalExit);
}

void PortalsSettings::Fields(FieldVisitor& visit) {
    visit("delayForNextTeleportation", delayForNextTeleportation);
    visit("laserPortalExitOffset", laserPortalExitOffset);
    visit("portalsCreateOffset", portalsCreateOffset);
    visit("objectsPortalData", objectsPortalData);
    visit("teleportedObjectsVelocityCoefficient", teleportedObjectsVelocityCoefficient);
    visit("levelTargetExitOffset", levelTargetExitOffset);
    visit("minLevelTargetVelocityMagnitude", minLevelTargetVelocityMagnitude);
    visit("maxLevelTargetVelocityMagnitude", maxLevelTargetVelocityMagnitude);
    visit("minPortalWidthForCollision", minPortalWidthForCollision);
    visit("allowedTeleportLimbs", allowedTeleportLimbs);
}

const PortalsSettings::ObjectsPortalData* PortalsSettings::FindObjectsPortalData(
    const PhysicalLevelObjectData& objectData) const {
    // Shape and size must both be equal, and the first such row wins, so a later duplicate is
    // never returned. The pointer leads into the vector and goes stale when rows are added or
    // removed.
    for (const ObjectsPortalData& row : objectsPortalData) {
        if (row.shapeType == objectData.shapeType && row.sizeType == objectData.sizeType) return &row;
    }
    CustomDebug::LogFormat("No portal data found for object {0} in {1}", objectData.Name(), Name());
    return nullptr;
}

bool PortalsSettings::AllowTeleport(const PhysicalLevelObjectData& objectData) const {
    return ValueOf(FindObjectsPortalData(objectData), &ObjectsPortalData::allowTeleport);
}

float PortalsSettings::MinVelocityMagnitudeForPortalExit(const PhysicalLevelObjectData& objectData) const {
    return ValueOf(FindObjectsPortalData(objectData), &ObjectsPortalData::minVelocityMagnitudeForPortalExit);
}

float PortalsSettings::MaxVelocityMagnitudeForPortalExit(const PhysicalLevelObjectData& objectData) const {
    return ValueOf(FindObjectsPortalData(objectData), &ObjectsPortalData::maxVelocityMagnitudeForPortalExit);
}

float PortalsSettings::FindExitOffset(const PhysicalLevelObjectData& objectData) const {
    return ValueOf(FindObjectsPortalData(objectData), &ObjectsPortalData::exitOffset);
}

// The whole bone name must match, including case. An empty list lets no limb through.
bool PortalsSettings::AllowTeleportLimb(std::string_view boneName) const {
    return std::ranges::count(allowedTeleportLimbs, boneName) > 0;
}

}  // namespace Inkvale
