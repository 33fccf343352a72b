/*
 * Reads a colour from the record's colorsInfo, holds it until FinishGame, and has the subclass
 * repaint after a start or a reset.
 */
#include "levels/model/ComponentLevelObjectColors.h"

#include "foundation/diagnostics/CustomDebug.h"
#include "levels/data/LevelObjectData.h"

namespace Inkvale {

void ComponentLevelObjectColors::SerializableDataColors::Fields(FieldVisitor& visit) {
    visit("colorType", colorType);
}

void ComponentLevelObjectColors::SetData(const LevelObjectData& data) {
    ComponentLevelObject::SetData(data);
    if (!ShouldLoadColorData()) return;
    try {
        loadedDataColors = FromJson<SerializableDataColors>(Json::Parse(data.colorsInfo));
    } catch (const JsonError&) {
        // Drops a colour left from an earlier record, so a failed parse gives None and not the old
        // value.
        loadedDataColors.reset();
        CustomDebug::Log("Cannot load color data.");
    }
}

void ComponentLevelObjectColors::StartGame(GameMode mode, WeaponType weaponType, Transform* levelTransform) {
    ComponentLevelObject::StartGame(mode, weaponType, levelTransform);
    // The base start may already have repainted through FinishReturnToInitialState, but that was
    // before the components were enabled, and it is skipped for an object that waits for its
    // stage.
    RefreshVisualColor();
}

void ComponentLevelObjectColors::FinishGame() {
    loadedDataColors.reset();
    ComponentLevelObject::FinishGame();
}

ShooterColorType ComponentLevelObjectColors::ColorType() const {
    if (!ShouldLoadColorData()) CustomDebug::Log("Attempt to use ColorType when color data should not be loaded");
    if (loadedDataColors) return loadedDataColors->colorType;
    CustomDebug::Log("Attempt to get Color Type before data is loaded. Return default");
    return ShooterColorType::None;
}

void ComponentLevelObjectColors::FinishReturnToInitialState() {
    ComponentLevelObject::FinishReturnToInitialState();
    RefreshVisualColor();
}

}  // namespace Inkvale
