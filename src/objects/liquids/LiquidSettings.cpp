/*
 * Supplies the tuning figures of pools and finds the rows for a kind of liquid or a type of
 * colliding object. The drag look-ups go through FindData and reduce its row to one number, while
 * FindVisual and FindData give out pointers into the asset's own lists, which hold only while
 * those lists are unchanged.
 */
#include "objects/liquids/LiquidSettings.h"

#include "core/settings/FindRow.h"
#include "engine/base/Fields.h"
#include "foundation/diagnostics/CustomDebug.h"

namespace Inkvale {

void LiquidLevelObjectVisual::Fields(FieldVisitor& visit) {
    visit("type", type);
    visit("textureColor", textureColor);
    visit("projectileCollisionEffectKey", projectileCollisionEffectKey);
}

void LiquidSettings::AdditionalDragData::Fields(FieldVisitor& visit) {
    visit("type", type);
    visit("additionalLinearDrag", additionalLinearDrag);
    visit("additionalAngularDrag", additionalAngularDrag);
}

void LiquidSettings::Fields(FieldVisitor& visit) {
    visit("idleImpulsMagnitude", idleImpulsMagnitude);
    visit("idleImpulsPeriod", idleImpulsPeriod);
    visit("falledObjectImpulsMultiplier", falledObjectImpulsMultiplier);
    visit("spring", spring);
    visit("damping", damping);
    visit("spread", spread);
    visit("passesCount", passesCount);
    visit("distanceBetweenPoints", distanceBetweenPoints);
    visit("commonBezieMagnitude", commonBezieMagnitude);
    visit("dragData", dragData);
    visit("fullyCoveredObjectsDestoyDelay", fullyCoveredObjectsDestoyDelay);
    visit("levelTargetDestoyDelay", levelTargetDestoyDelay);
    visit("visual", visual);
}

// Callers have to expect null: CheckData refuses such a pool, and the visual components leave out
// what depends on the row.
const LiquidLevelObjectVisual* LiquidSettings::FindVisual(LiquidLevelObjectType type) const {
    const LiquidLevelObjectVisual* row = FindRow(visual, &LiquidLevelObjectVisual::type, type);
    if (!row) CustomDebug::LogFormat("No visual data found for type {0} in {1}", type, Name());
    return row;
}

// The key is the type of the object that falls in, not the kind of liquid, so acid and lava share
// the same drag rows.
const LiquidSettings::AdditionalDragData* LiquidSettings::FindData(CollidableObjectType type) const {
    const AdditionalDragData* row = FindRow(dragData, &AdditionalDragData::type, type);
    if (!row) CustomDebug::LogFormat("No data found for type {0} in {1}", type, Name());
    return row;
}

float LiquidSettings::FindLinearDrag(CollidableObjectType type) const {
    return ValueOf(FindData(type), &AdditionalDragData::additionalLinearDrag);
}

// Looks the row up afresh, so asking for both drags of a type without a row logs the miss twice.
float LiquidSettings::FindAngularDrag(CollidableObjectType type) const {
    return ValueOf(FindData(type), &AdditionalDragData::additionalAngularDrag);
}

}  // namespace Inkvale
