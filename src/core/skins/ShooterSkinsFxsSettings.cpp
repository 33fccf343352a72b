/*
 * Picks the effects that belong to an outfit in a given colour. AppliesTo is the one test of a
 * match, shared by the existence check and by the search, and FindFxsKeyAndBoneName only reshapes
 * what FindFxsData has found.
 */
#include "core/skins/ShooterSkinsFxsSettings.h"

#include "engine/base/Fields.h"
#include "engine/skeleton/data/SkeletonData.h"
#include "foundation/collections/ArrayExtension.h"
#include "foundation/diagnostics/CustomDebug.h"

namespace Inkvale {

void ShooterSkinsFxsSettings::Data::Fields(FieldVisitor& visit) {
    visit("colorTypes", colorTypes);
    visit("dataAsset", dataAsset);
    visit("fxKey", fxKey);
    visit("boneName", boneName);
    visit("skinType", skinType);
}

void ShooterSkinsFxsSettings::Fields(FieldVisitor& visit) {
    visit("fxData", fxData);
}

// Both parts must match: a row for Archer with two colours applies to Archer in either of them,
// and a row with an empty colour list applies to nothing.
bool ShooterSkinsFxsSettings::Data::AppliesTo(ShooterSkinType skin, ShooterColorType colorType) const {
    return skinType == skin && ArrayExtension::Contains(colorTypes, colorType);
}

// Unlike the searches below, this stays quiet when nothing matches, so it suits outfits that may
// have no effects.
bool ShooterSkinsFxsSettings::IsAnyDataExists(ShooterSkinType skinType, ShooterColorType colorType) const {
    return std::ranges::any_of(fxData, [&](const Data& row) { return row.AppliesTo(skinType, colorType); });
}

std::vector<ShooterSkinsFxsSettings::Data> ShooterSkinsFxsSettings::FindFxsData(ShooterSkinType skinType,
                                                                                ShooterColorType colorType) const {
    std::vector<Data> rows;
    // Several rows may match, and all are kept in the order of the asset; the results are copies.
    std::ranges::copy_if(fxData, std::back_inserter(rows),
                         [&](const Data& row) { return row.AppliesTo(skinType, colorType); });
    if (rows.empty())
        CustomDebug::LogFormat("No data found for colorType {0} and skinType {1} in {2}", colorType, skinType, Name());
    return rows;
}

std::vector<std::pair<std::string, std::string>> ShooterSkinsFxsSettings::FindFxsKeyAndBoneName(
    ShooterSkinType skinType, ShooterColorType colorType) const {
    std::vector<std::pair<std::string, std::string>> pairs;
    for (const Data& row : FindFxsData(skinType, colorType)) pairs.emplace_back(row.fxKey, row.boneName);
    return pairs;
}

}  // namespace Inkvale
