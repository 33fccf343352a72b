/*
 * Builds a marker from three components that are all bound to it, and adds its animator to the
 * fields that the base class hands to a visitor.
 */
#include "levels/markers/LinkedMarkerLevelObject.h"

#include "engine/animation/animator/Animator.h"
#include "engine/base/Fields.h"
#include "levels/markers/LinkedMarkerLevelTargetMonitorComponent.h"
#include "levels/markers/LinkedMarkerPhysicalLevelObjectMonitorComponent.h"
#include "levels/markers/LinkedMarkerShowHideComponent.h"

namespace Inkvale {

void LinkedMarkerLevelObject::Fields(FieldVisitor& visit) {
    ComponentLevelObject::Fields(visit);
    visit("mainAnimator", mainAnimator);
}

void LinkedMarkerLevelObject::InitializeComponents() {
    // Only the first initialization creates the components. Later ones call Initialize on the same
    // objects, so whatever those keep carries over.
    if (components.empty()) {
        components = {Make<LinkedMarkerShowHideComponent>(), Make<LinkedMarkerPhysicalLevelObjectMonitorComponent>(),
                      Make<LinkedMarkerLevelTargetMonitorComponent>()};
    }
    for (const auto& component : components) component->Initialize(this);
}

}  // namespace Inkvale
