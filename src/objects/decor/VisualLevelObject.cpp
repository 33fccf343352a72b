/*
 * Turns a level's saved sprite index and sorting order into a visible decor sprite. SetData only
 * stores the record; the sprite and its order reach the renderer in FinishReturnToInitialState,
 * and StartGame then sets from the class-wide switches whether the renderer is on.
 */
#include "objects/decor/VisualLevelObject.h"

#include "core/settings/IngameData.h"
#include "engine/base/Fields.h"
#include "engine/render/Sprite.h"
#include "engine/render/sprites/SpriteRenderer.h"
#include "engine/scene/Transform.h"
#include "levels/data/LevelObjectData.h"
#include "objects/decor/CommonVisualObjectsSettings.h"

namespace Inkvale {

void VisualLevelObject::SerializableData::Fields(FieldVisitor& visit) {
    visit("spriteIndex", spriteIndex);
    visit("sortingOrder", sortingOrder);
}

void VisualLevelObject::Fields(FieldVisitor& visit) {
    LevelObject::Fields(visit);
    visit("spriteRenderer", spriteRenderer);
}

void VisualLevelObject::CheckData(const LevelObjectData& data) const {
    data.CheckInfo<SerializableData>();
}

void VisualLevelObject::SetData(const LevelObjectData& data) {
    LevelObject::SetData(data);
    loadedData = data.ReadInfo<SerializableData>();
}

void VisualLevelObject::StartGame(GameMode mode, WeaponType weaponType, Transform* levelTransform) {
    LevelObject::StartGame(mode, weaponType, levelTransform);
    RefreshVisualUa();
}

void VisualLevelObject::InitializeSprite(WeaponType weaponType) {
    // An index that has no sprite for this weapon leaves the renderer's earlier sprite in place.
    if (Sprite* sprite =
            IngameData::Settings().commonVisualObjectsSettings->FindSprite(weaponType, loadedData.spriteIndex)) {
        spriteRenderer->sprite = sprite;
    }
}

void VisualLevelObject::RefreshVisualUa() {
    // Wall sprites follow one switch and all others the second, so a changed switch shows only
    // after this has run again.
    const bool isOnWall =
        IngameData::Settings().commonVisualObjectsSettings->IsUaGroupSprite(GetWeaponType(), loadedData.spriteIndex);
    spriteRenderer->SetEnabled(isOnWall ? Switches().shouldShowMonolithDecalsUa : Switches().shouldShowLevelDecalsUa);
}

void VisualLevelObject::FinishReturnToInitialState() {
    LevelObject::FinishReturnToInitialState();
    // Both values come from loadedData, so SetData has to run before this; until then they are
    // index 0 and order 0.
    InitializeSprite(GetWeaponType());
    spriteRenderer->sortingOrder = loadedData.sortingOrder;
}

}  // namespace Inkvale
