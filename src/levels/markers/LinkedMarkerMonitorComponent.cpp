/*
 * Keeps the list of linked objects that a marker watches and turns a disturbance of one into
 * OnShouldHide. The list arrives through the static OnShouldStartMonitor, is cut down by the
 * subclass's ShouldMonitor and is then subscribed to by StartMonitor. Subclasses add their own
 * subscriptions around the base calls.
 */
#include "levels/markers/LinkedMarkerMonitorComponent.h"

#include "foundation/diagnostics/CustomDebug.h"
#include "levels/markers/LinkedMarkerShowHideComponent.h"
#include "levels/model/LevelObject.h"

namespace Inkvale {

void LinkedMarkerMonitorComponent::Initialize(LinkedMarkerLevelObject* marker) {
    LevelObjectComponentTemplate::Initialize(marker);
    // Subscribed here and not in Enable, because SetLinks runs before StartGame and its list would
    // be missed.
    LinkedMarkerShowHideComponent::OnShouldStartMonitor.AddOnce(
        this, &LinkedMarkerMonitorComponent::ShowHide_OnShouldStartMonitor);
}

void LinkedMarkerMonitorComponent::Disable() {
    LinkedMarkerShowHideComponent::OnShouldStartMonitor.RemoveAll(this);
    StopMonitor();
    monitoredObjects.clear();
}

void LinkedMarkerMonitorComponent::StartMonitor() {
    for (LevelObject* object : monitoredObjects) object->OnGameFinished.Add(this, &LinkedMarkerMonitorComponent::Hide);
}

void LinkedMarkerMonitorComponent::StopMonitor() {
    for (LevelObject* object : monitoredObjects) {
        if (object) {
            object->OnGameFinished.RemoveAll(this);
        } else {
            CustomDebug::LogFormat("monitoredObject in null in {0}", "LinkedMarkerMonitorComponent");
        }
    }
}

void LinkedMarkerMonitorComponent::Hide(LevelObject* cause) {
    // The list itself is kept, so Disable later runs StopMonitor over the same objects again.
    StopMonitor();
    OnShouldHide.Raise(levelObject, cause);
}

void LinkedMarkerMonitorComponent::ShowHide_OnShouldStartMonitor(LinkedMarkerLevelObject* marker,
                                                                 const std::vector<Ref<LevelObject>>& links) {
    // The event is shared between markers, so the links of others arrive here too.
    if (marker != levelObject) return;

    // Has to precede the new list, as the old objects could not be unsubscribed from afterwards.
    StopMonitor();
    monitoredObjects = links;
    std::erase_if(monitoredObjects, [this](const LevelObject* object) { return !ShouldMonitor(object); });
    StartMonitor();
}

}  // namespace Inkvale
