/*
 * Visits colour rows, the shared key ahead of the skin name, and looks up a skin name by colour.
 */
#include "core/settings/SkinsColorsData.h"

#include "core/settings/FindRow.h"
#include "engine/base/Fields.h"

namespace Inkvale {

void BaseColorsData::Fields(FieldVisitor& visit) {
    visit("key", key);
}

void SkinsColorsData::Fields(FieldVisitor& visit) {
    BaseColorsData::Fields(visit);
    visit("skinName", skinName);
}

// `FindRow` may find no row; `ValueOf` turns that into the empty name.
std::string SkinsColorsData::FindSkinName(std::span<const SkinsColorsData> rows, ShooterColorType colorType) {
    return ValueOf(FindRow(rows, &SkinsColorsData::key, colorType), &SkinsColorsData::skinName);
}

}  // namespace Inkvale
