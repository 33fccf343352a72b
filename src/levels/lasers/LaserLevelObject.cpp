/*
 * Builds a laser from two behaviours that meet only through the laser's own events: one casts the
 * ray and reports hits, the other burns what was reported.
 */
#include "levels/lasers/LaserLevelObject.h"

#include "engine/base/Fields.h"
#include "levels/lasers/LaserObjectsDestroyComponent.h"
#include "levels/lasers/LaserVisualSpreadComponent.h"

namespace Inkvale {

void LaserLevelObject::Fields(FieldVisitor& visit) {
    ComponentLevelObject::Fields(visit);
    visit("fxRoot", fxRoot);
}

void LaserLevelObject::OnFreeFall() {
    ComponentLevelObject::OnFreeFall();
    OnShouldDisableLaser.Raise();
}

void LaserLevelObject::InitializeComponents() {
    // Made once; a later call initializes the same components again.
    if (components.empty()) components = {Make<LaserObjectsDestroyComponent>(), Make<LaserVisualSpreadComponent>()};
    for (const auto& component : components) component->Initialize(this);
}

void LaserLevelObject::EnableComponents() {
    EnableAll(components);
}

void LaserLevelObject::DisableComponents() {
    DisableAll(components);
}

}  // namespace Inkvale
