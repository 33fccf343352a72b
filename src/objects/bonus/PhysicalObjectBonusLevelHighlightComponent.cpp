/*
 * Starts the outline when the crate's state becomes Stopped and ends it at Unstopped or at a
 * throw. The base class owns the outline object and its animation; this class decides when they
 * run and supplies the look from the bonus level settings.
 */
#include "objects/bonus/PhysicalObjectBonusLevelHighlightComponent.h"

#include "core/animation/ValueAnimation.h"
#include "core/settings/IngameData.h"
#include "engine/render/Material.h"
#include "levels/data/LevelObjectData.h"
#include "objects/physical/PhysicalLevelObject.h"
#include "pets/bonus/BonusLevelSettings.h"

namespace Inkvale {

void PhysicalObjectBonusLevelHighlightComponent::Enable() {
    if (BonusLevelBehaviourComponent::IsBonusCrate(*sourceLevelObject)) {
        BonusLevelBehaviourComponent::OnStateChanged.Add(
            this, &PhysicalObjectBonusLevelHighlightComponent::Behaviour_OnStateChanged);
    }
}

void PhysicalObjectBonusLevelHighlightComponent::Disable() {
    BonusLevelBehaviourComponent::OnStateChanged.RemoveAll(this);
    // Takes down an outline that still shows, as when the crate is disabled while it hangs.
    PhysicalObjectHighlightComponent::Disable();
}

Material* PhysicalObjectBonusLevelHighlightComponent::OutlineMaterial() const {
    return IngameData::Settings().bonusLevelSettings->outlineMaterial;
}

// The width is looked up by the currency in the level data, not by the one that CrateCurrency may
// put in its place.
float PhysicalObjectBonusLevelHighlightComponent::OutlineWidth() const {
    return IngameData::Settings().bonusLevelSettings->FindOutlideWidth(
        sourceLevelObject->PhysicalData(), sourceLevelObject->CurrentData()->bonusData.currencyType);
}

Color PhysicalObjectBonusLevelHighlightComponent::OutlineColor() const {
    return IngameData::Settings().bonusLevelSettings->outlineColor;
}

const FactorAnimation& PhysicalObjectBonusLevelHighlightComponent::OutlineThresholdAnimation() const {
    return IngameData::Settings().bonusLevelSettings->outlineThresholdAnimation;
}

void PhysicalObjectBonusLevelHighlightComponent::Behaviour_OnStateChanged(
    PhysicalLevelObject* object, BonusLevelBehaviourComponent::BonusLevelObjectState state) {
    using enum BonusLevelBehaviourComponent::BonusLevelObjectState;
    if (object != sourceLevelObject) return;

    if (state == Stopped) StartHighlighting();
    // Finishing does nothing without an outline, so Thrown may come before the first Stopped.
    if (state == Thrown || state == Unstopped) FinishHighlighting();
}

}  // namespace Inkvale
