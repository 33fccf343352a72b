/*
 * Watches linked figures through their own events: a hit and a coming ragdoll both end in Hide, on
 * top of the finished game that the base listens for.
 */
#include "levels/markers/LinkedMarkerLevelTargetMonitorComponent.h"

#include "levels/model/LevelObject.h"
#include "targets/LevelTarget.h"

namespace Inkvale {

bool LinkedMarkerLevelTargetMonitorComponent::ShouldMonitor(const LevelObject* object) const {
    return dynamic_cast<const LevelTarget*>(object) != nullptr;
}

void LinkedMarkerLevelTargetMonitorComponent::StartMonitor() {
    LinkedMarkerMonitorComponent::StartMonitor();
    // The list holds no nulls at this point: ShouldMonitor fails its cast for a null object, and
    // the base has just filtered the list with it.
    for (const Ref<LevelObject>& object : monitoredObjects) {
        LevelTarget* target = object.As<LevelTarget>();
        target->OnShouldApplyRagdoll.Add(this, &LinkedMarkerLevelTargetMonitorComponent::Target_OnDisturbed);
        target->OnHitted.Add(this, &LinkedMarkerLevelTargetMonitorComponent::Target_OnDisturbed);
    }
}

void LinkedMarkerLevelTargetMonitorComponent::StopMonitor() {
    for (const Ref<LevelObject>& object : monitoredObjects) {
        // Time has passed since the list was filtered, so each reference is tested again.
        if (LevelTarget* target = object.As<LevelTarget>()) {
            target->OnShouldApplyRagdoll.RemoveAll(this);
            target->OnHitted.RemoveAll(this);
        }
    }
    LinkedMarkerMonitorComponent::StopMonitor();
}

void LinkedMarkerLevelTargetMonitorComponent::Target_OnDisturbed(LevelTarget* target) {
    Hide(target);
}

}  // namespace Inkvale
