/*
 * Moves a prop's body to the exit portal when its OnShouldTeleport event is raised, and gives it a
 * velocity along that portal's up axis. Of the way it entered only the speed counts, scaled and
 * then held within limits for its kind.
 */
#include "objects/portals/PhysicalObjectTeleportComponent.h"

#include <algorithm>

#include "core/settings/IngameData.h"
#include "engine/physics/Rigidbody2D.h"
#include "levels/physics/PreviousFrameRigidbody2D.h"
#include "objects/physical/PhysicalLevelObject.h"
#include "objects/physical/PhysicalLevelObjectData.h"
#include "objects/portals/PortalController.h"
#include "objects/portals/PortalObject.h"
#include "objects/portals/PortalsSettings.h"

namespace Inkvale {

void PhysicalObjectTeleportComponent::Enable() {
    sourceLevelObject->OnShouldTeleport.Add(this, &PhysicalObjectTeleportComponent::Source_OnShouldTeleport);
}

void PhysicalObjectTeleportComponent::Disable() {
    sourceLevelObject->OnShouldTeleport.RemoveAll(this);
}

void PhysicalObjectTeleportComponent::Source_OnShouldTeleport(PortalObject*, PortalObject* exitPortal) {
    const PortalsSettings& settings = *IngameData::Settings().portalsSettings;
    const PhysicalLevelObjectData& kind = sourceLevelObject->PhysicalData();

    // The contact with the portal may already have changed the present velocity, so the sampled
    // one is used.
    const float entrySpeed = glm::length(sourceLevelObject->GetPreviousFrameRigidbody2D()->Velocity());
    // With a coefficient of 0.5 and limits 2 and 4, an entry speed of 10 gives 4 and one of 0
    // gives 2, so a resting prop still leaves.
    const float speed = std::max(settings.MinVelocityMagnitudeForPortalExit(kind),
                                 std::min(entrySpeed * settings.teleportedObjectsVelocityCoefficient,
                                          settings.MaxVelocityMagnitudeForPortalExit(kind)));
    rigidbody2D->SetVelocity(PortalController::CalculateEndDirection(exitPortal) * speed);
    rigidbody2D->SetPosition(PortalController::CalculateEndObjectPosition(exitPortal, settings.FindExitOffset(kind)));
}

}  // namespace Inkvale
