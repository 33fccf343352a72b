/*
 * Sets a marker's Show and Hide animation triggers and passes its links on to the monitors. Links
 * go from the marker's own OnLinksSet to the static OnShouldStartMonitor, and a disturbance comes
 * back through the static OnShouldHide.
 */
#include "levels/markers/LinkedMarkerShowHideComponent.h"

#include "engine/animation/animator/Animator.h"
#include "levels/Level.h"
#include "levels/markers/LinkedMarkerMonitorComponent.h"
#include "levels/model/LevelObject.h"

namespace Inkvale {

void LinkedMarkerShowHideComponent::Initialize(LinkedMarkerLevelObject* marker) {
    LevelObjectComponentTemplate::Initialize(marker);
    // Links are set before StartGame enables the components, so this subscription cannot wait for
    // Enable.
    marker->OnLinksSet.AddOnce(this, &LinkedMarkerShowHideComponent::Marker_OnLinksSet);
}

void LinkedMarkerShowHideComponent::Enable() {
    Level::OnLevelStateChanged.Add(this, &LinkedMarkerShowHideComponent::Level_OnLevelStateChanged);
    LinkedMarkerMonitorComponent::OnShouldHide.Add(this, &LinkedMarkerShowHideComponent::Monitor_OnShouldHide);
}

void LinkedMarkerShowHideComponent::Disable() {
    Level::OnLevelStateChanged.RemoveAll(this);
    LinkedMarkerMonitorComponent::OnShouldHide.RemoveAll(this);
    levelObject->OnLinksSet.RemoveAll(this);
}

void LinkedMarkerShowHideComponent::Marker_OnLinksSet(const std::vector<Ref<LevelObject>>& links) {
    OnShouldStartMonitor.Raise(levelObject, links);
}

void LinkedMarkerShowHideComponent::Level_OnLevelStateChanged(LevelState state) {
    if (state == LevelState::Initialized) levelObject->MainAnimator()->SetTrigger("Show");
}

void LinkedMarkerShowHideComponent::Monitor_OnShouldHide(LinkedMarkerLevelObject* marker, LevelObject*) {
    // The event is static, so disturbances of other markers are heard here and dropped.
    if (marker == nullptr || marker != levelObject) return;
    // Later disturbances go unheard until the next Enable, so the trigger is not set twice.
    LinkedMarkerMonitorComponent::OnShouldHide.RemoveAll(this);
    marker->MainAnimator()->SetTrigger("Hide");
}

}  // namespace Inkvale
