/*
 * Visits the fields of the figure-colour settings and answers lookups in their tables. A lookup
 * searches one vector for the row whose key matches and gives one member of that row, or a
 * fallback if no row matches. The outline, boss and ink tables share a row type and differ only in
 * the vector searched.
 */
#include "targets/settings/LevelTargetSkinsSettings.h"

#include "core/settings/FindRow.h"
#include "engine/base/Fields.h"
#include "engine/render/Material.h"
#include "engine/skeleton/data/SkeletonData.h"

namespace Inkvale {

void LevelTargetSkinsSettings::ColorsData::Fields(FieldVisitor& visit) {
    // ColorsData declares only the colour. The key that the lookups match on is inherited, so the
    // base has to visit its own fields too.
    BaseColorsData::Fields(visit);
    visit("color", color);
}

void LevelTargetSkinsSettings::LevelTargetMaterialsColorsData::Fields(FieldVisitor& visit) {
    visit("key", key);
    visit("outlineMaterial", outlineMaterial);
}

void LevelTargetSkinsSettings::Fields(FieldVisitor& visit) {
    visit("colorsData", colorsData);
    visit("bossColorsData", bossColorsData);
    visit("inkColorsData", inkColorsData);
    visit("skinsData", skinsData);
    visit("materialsColorsData", materialsColorsData);
    visit("outlineResetOnShotDelay", outlineResetOnShotDelay);
    visit("skinWithBoundingBoxes", skinWithBoundingBoxes);
    visit("thresholdAnimation", thresholdAnimation);
}

Color LevelTargetSkinsSettings::FindOutlineColor(ShooterColorType colorType) const {
    return ValueOf(FindRow(colorsData, &ColorsData::key, colorType), &ColorsData::color, Color::Clear());
}

Color LevelTargetSkinsSettings::FindBossOutlineColor(ShooterColorType colorType) const {
    // There is no second search: a colour missing here gives the clear colour even if colorsData
    // has a row for it.
    return ValueOf(FindRow(bossColorsData, &ColorsData::key, colorType), &ColorsData::color, Color::Clear());
}

Color LevelTargetSkinsSettings::FindInkColor(ShooterColorType colorType) const {
    return ValueOf(FindRow(inkColorsData, &ColorsData::key, colorType), &ColorsData::color, Color::Clear());
}

std::string LevelTargetSkinsSettings::FindColorSkin(ShooterColorType colorType) const {
    return SkinsColorsData::FindSkinName(skinsData, colorType);
}

Material* LevelTargetSkinsSettings::FindOutlineMaterial(const SkeletonData* skeletonData) const {
    using Row = LevelTargetMaterialsColorsData;
    // The key is the skeleton asset, not a colour, so one outline material serves a skeleton in
    // every colour.
    return ValueOf(FindRow(materialsColorsData, &Row::key, skeletonData), &Row::outlineMaterial);
}

}  // namespace Inkvale
