/*
 * Names the wall settings for a field visitor and looks up the art for walls: corner sprites by
 * angle and side, fill textures by type. The tables are scanned on each call, so edited rows take
 * effect at the next lookup.
 */
#include "objects/monolith/CommonMonolithSettings.h"

#include <cmath>

#include "core/settings/FindRow.h"
#include "engine/base/Fields.h"
#include "engine/render/Sprite.h"
#include "engine/render/shapes/SpriteShape.h"
#include "foundation/diagnostics/CustomDebug.h"

namespace Inkvale {

void CommonMonolithSettings::MonolithFillData::Fields(FieldVisitor& visit) {
    visit("fillType", fillType);
    visit("colorableFillTexture", colorableFillTexture);
}

void CommonMonolithSettings::CornerData::Fields(FieldVisitor& visit) {
    visit("angle", angle);
    visit("innerSprite", innerSprite);
    visit("outerSprite", outerSprite);
}

void CommonMonolithSettings::Fields(FieldVisitor& visit) {
    visit("monolithFillDataList", monolithFillDataList);
    visit("conturMonolithSprite", conturMonolithSprite);
    visit("mass", mass);
    visit("damageConversionImpulsMultiplier", damageConversionImpulsMultiplier);
    visit("commonSpriteShape", commonSpriteShape);
    visit("colorableCorners", colorableCorners);
}

std::shared_ptr<SpriteShape> CommonMonolithSettings::CreateSpriteShape() const {
    // A wall writes its own fill texture and edge sprite into its shape, so it starts from a copy.
    // Painting the common shape itself would change what later walls are copied from.
    return commonSpriteShape->Copy();
}

Sprite* CommonMonolithSettings::GetCornerSprite(CornerFormType formType, int angle) const {
    for (const CornerData& row : colorableCorners) {
        // Below 2 in whole degrees means one degree either way: a row for 90 serves 89 to 91, but
        // not 88 or 92. The first row that fits wins.
        if (std::abs(row.angle - angle) < 2)
            return formType == CornerFormType::Inner ? row.innerSprite : row.outerSprite;
    }
    CustomDebug::LogFormat("No corner sprite for {0} anle.", angle);
    return nullptr;
}

Sprite* CommonMonolithSettings::GetFillTexture(MonolithFillType fillType) const {
    const MonolithFillData* row = FindRow(monolithFillDataList, &MonolithFillData::fillType, fillType);
    if (!row) CustomDebug::LogFormat("Missing colorable fill texture. Type : {0}", fillType);
    // After a miss the row is null, and ValueOf turns that into a null sprite.
    return ValueOf(row, &MonolithFillData::colorableFillTexture);
}

}  // namespace Inkvale
