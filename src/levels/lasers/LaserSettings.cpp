/*
 * Hands the laser tuning to a field visitor and finds the burn effects of a prop by its shape and
 * size. Both getters run the same search and differ only in the key they read from the row.
 */
#include "levels/lasers/LaserSettings.h"

#include "core/settings/FindRow.h"
#include "engine/base/Fields.h"
#include "foundation/diagnostics/CustomDebug.h"
#include "objects/physical/PhysicalLevelObjectData.h"

namespace Inkvale {

void LaserSettings::PhysicalObjectEffectsData::Fields(FieldVisitor& visit) {
    visit("objectSizeType", objectSizeType);
    visit("objectShapeType", objectShapeType);
    visit("destroyEffectKey", destroyEffectKey);
    visit("destroyEndEffectKey", destroyEndEffectKey);
}

void LaserSettings::Fields(FieldVisitor& visit) {
    visit("defaultRayDistance", defaultRayDistance);
    visit("shotRendererWidth", shotRendererWidth);
    visit("collisionFxOffset", collisionFxOffset);
    visit("laserHittedEndColor", laserHittedEndColor);
    visit("startLineFxSettings", startLineFxSettings);
    visit("rayLineFxSettings", rayLineFxSettings);
    visit("effectsData", effectsData);
}

std::string LaserSettings::GetDestroyEffect(const PhysicalLevelObjectData& physicalData) const {
    // The row may be null here, and that is how a prop without a match ends up with an empty key.
    return ValueOf(FindEffects(physicalData), &PhysicalObjectEffectsData::destroyEffectKey);
}

std::string LaserSettings::GetDestroyEndEffect(const PhysicalLevelObjectData& physicalData) const {
    return ValueOf(FindEffects(physicalData), &PhysicalObjectEffectsData::destroyEndEffectKey);
}

const LaserSettings::PhysicalObjectEffectsData* LaserSettings::FindEffects(
    const PhysicalLevelObjectData& physicalData) const {
    for (const auto& row : effectsData) {
        // Shape and size must both match, and the first such row wins, so a later duplicate has no
        // effect.
        if (row.objectShapeType == physicalData.shapeType && row.objectSizeType == physicalData.sizeType) return &row;
    }
    // An empty table ends here too.
    CustomDebug::LogFormat("No data found for {0} and {1} in {2}", physicalData.shapeType, physicalData.sizeType,
                           Name());
    return nullptr;
}

}  // namespace Inkvale
