/*
 * Answers two questions from data that content fills in through the field visitors: whether a
 * named bone may be held, and which decal picture suits a tile. Both are linear searches that
 * leave the asset unchanged.
 */
#include "objects/spikes/CommonSpikesSettings.h"

#include <algorithm>

#include "engine/base/Fields.h"
#include "engine/render/Sprite.h"
#include "engine/render/sprites/SpriteRenderer.h"
#include "foundation/diagnostics/CustomDebug.h"
#include "objects/physical/PhysicalLevelObjectData.h"

namespace Inkvale {

void CommonSpikesSettings::Data::Fields(FieldVisitor& visit) {
    visit("data", data);
    visit("spriteIndex", spriteIndex);
    visit("leftBorderDecalSprite", leftBorderDecalSprite);
    visit("middleDecalSprite", middleDecalSprite);
    visit("rightBorderDecalSprite", rightBorderDecalSprite);
}

void CommonSpikesSettings::Fields(FieldVisitor& visit) {
    visit("visualData", visualData);
    visit("alphaDecalAnimation", alphaDecalAnimation);
    visit("decalSpriteRenderer", decalSpriteRenderer);
    visit("delayForLevelTargetFix", delayForLevelTargetFix);
    visit("allowSlowLimbs", allowSlowLimbs);
}

bool CommonSpikesSettings::AllowSlowLimb(std::string_view boneName) const {
    return std::ranges::count(allowSlowLimbs, boneName) > 0;
}

Sprite* CommonSpikesSettings::FindDecalSprite(const PhysicalLevelObjectData& kind, int spriteIndex, int tile,
                                              int lastTile) const {
    for (const Data& row : visualData) {
        // The first row that fits both kind and index wins. The row's data is dereferenced before
        // the index is compared, so it must be set.
        if (*row.data != kind || row.spriteIndex != spriteIndex) continue;
        // Tile 0 is tested first, so a strip of one tile takes the left border. With lastTile 2,
        // tiles 0, 1 and 2 give left, middle and right.
        if (tile == 0) return row.leftBorderDecalSprite;
        return tile == lastTile ? row.rightBorderDecalSprite : row.middleDecalSprite;
    }
    CustomDebug::LogFormat("No visal data for spikes for object with index {0}", spriteIndex);
    return nullptr;
}

}  // namespace Inkvale
