/*
 * Polls the speed of linked props on each update while monitoring runs, and hides the marker when
 * one goes over the limit in the settings.
 */
#include "levels/markers/LinkedMarkerPhysicalLevelObjectMonitorComponent.h"

#include "core/lifecycle/BehaviourLifecycle.h"
#include "core/settings/IngameData.h"
#include "engine/physics/Rigidbody2D.h"
#include "levels/markers/LinkedMarkerLevelObjectSettings.h"
#include "levels/model/LevelObject.h"
#include "objects/physical/PhysicalLevelObject.h"

namespace Inkvale {

bool LinkedMarkerPhysicalLevelObjectMonitorComponent::ShouldMonitor(const LevelObject* object) const {
    return dynamic_cast<const PhysicalLevelObject*>(object) != nullptr;
}

void LinkedMarkerPhysicalLevelObjectMonitorComponent::StartMonitor() {
    LinkedMarkerMonitorComponent::StartMonitor();
    BehaviourLifecycle::OnUpdate.Add(this,
                                     &LinkedMarkerPhysicalLevelObjectMonitorComponent::BehaviourLifecycle_OnUpdate);
}

void LinkedMarkerPhysicalLevelObjectMonitorComponent::StopMonitor() {
    BehaviourLifecycle::OnUpdate.RemoveAll(this);
    LinkedMarkerMonitorComponent::StopMonitor();
}

void LinkedMarkerPhysicalLevelObjectMonitorComponent::BehaviourLifecycle_OnUpdate() {
    const float threshold = IngameData::Settings().linkedMarkerLevelObjectSettings->physicalObjectsVelocityThreshold;
    for (LevelObject* prop : monitoredObjects) {
        // The speed must exceed the limit: with a limit of 5, a velocity of (3, 4) has length 5
        // and does not count. Hide ends the polling but not this loop, so a second fast prop
        // raises OnShouldHide again, by which time the marker's LinkedMarkerShowHideComponent has
        // dropped its handler.
        if (prop && glm::length(prop->GetRigidbody2D()->Velocity()) > threshold) Hide(prop);
    }
}

}  // namespace Inkvale
