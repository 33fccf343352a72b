/*
 * Looks up decor sprites by weapon. The other lookups all go through FindData, which finds the
 * weapon's row and logs a missing one, so callers need only handle null or false.
 */
#include "objects/decor/CommonVisualObjectsSettings.h"

#include <algorithm>

#include "core/settings/FindRow.h"
#include "core/utils/CommonUtility.h"
#include "engine/base/Fields.h"
#include "engine/render/Sprite.h"
#include "foundation/diagnostics/CustomDebug.h"

namespace Inkvale {

void CommonVisualObjectsSettings::Data::Fields(FieldVisitor& visit) {
    visit("allowedWeaponType", allowedWeaponType);
    visit("sprites", sprites);
    visit("uaSpriteIndexesToDisable", uaSpriteIndexesToDisable);
}

void CommonVisualObjectsSettings::Fields(FieldVisitor& visit) {
    visit("data", data);
}

const CommonVisualObjectsSettings::Data* CommonVisualObjectsSettings::FindData(WeaponType weaponType) const {
    const Data* row = FindRow(data, &Data::allowedWeaponType, weaponType);
    if (!row) CustomDebug::LogFormat("No sprite for weapon {0} found in {1}", weaponType, Name());
    return row;
}

// Points into the stored row instead of copying it, so the result must not be kept across a change
// of the data.
const std::vector<Ref<Sprite>>* CommonVisualObjectsSettings::FindSprites(WeaponType weaponType) const {
    const Data* row = FindData(weaponType);
    return row ? &row->sprites : nullptr;
}

Sprite* CommonVisualObjectsSettings::FindSprite(WeaponType weaponType, int index) const {
    const auto* sprites = FindSprites(weaponType);
    // Null can mean a missing row or an index out of range, but only the missing row is logged.
    return sprites && CommonUtility::IsIndexCorrect(*sprites, index) ? (*sprites)[index].Get() : nullptr;
}

bool CommonVisualObjectsSettings::IsUaGroupSprite(WeaponType weaponType, int index) const {
    const Data* row = FindData(weaponType);
    // The row lists positions in its sprites, so the index here is the same one that FindSprite
    // takes.
    return row && std::ranges::count(row->uaSpriteIndexesToDisable, index) > 0;
}

}  // namespace Inkvale
