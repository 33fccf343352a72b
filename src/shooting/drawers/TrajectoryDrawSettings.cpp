/*
 * Hands the settings of drawn paths to a visitor, field by field, and answers what one colour
 * looks and sounds like. Each look-up finds the row of the colour with `FindData` and takes a
 * single member from it through `ValueOf`, so the four differ only in the member they name.
 */
#include "shooting/drawers/TrajectoryDrawSettings.h"

#include "core/settings/FindRow.h"
#include "engine/base/Fields.h"
#include "engine/render/Material.h"

namespace Inkvale {

void TrajectoryDrawData::Fields(FieldVisitor& visit) {
    SettingsAssetBaseData::Fields(visit);
    visit("drawLineRendererGradient", drawLineRendererGradient);
    visit("previousLineRendererGradient", previousLineRendererGradient);
    visit("underFingerFxKey", underFingerFxKey);
    visit("drawSfxKey", drawSfxKey);
}

// The visitor learns of a setting only through its line here, so a new member stays unknown to it
// until it is added. The base class's fields go first.
void TrajectoryDrawSettings::Fields(FieldVisitor& visit) {
    SettingsAssetData::Fields(visit);
    visit("borderRenderersOffsetSegmentsCount", borderRenderersOffsetSegmentsCount);
    visit("beginSegmentsCount", beginSegmentsCount);
    visit("endSegmentsCount", endSegmentsCount);
    visit("previousRendererDistance", previousRendererDistance);
    visit("stayDelaytoStopSound", stayDelaytoStopSound);
    visit("textureMode", textureMode);
    visit("lineSegmentSize", lineSegmentSize);
    visit("material", material);
    visit("cornerVertices", cornerVertices);
    visit("animationEraseLine", animationEraseLine);
    visit("shotRendererWidth", shotRendererWidth);
    visit("borderShotRendererWidthFinish", borderShotRendererWidthFinish);
    visit("borderShotRendererWidthStart", borderShotRendererWidthStart);
}

// Answers a copy, which the caller may keep or alter without touching the settings.
Gradient TrajectoryDrawSettings::FindDrawLineRendererGradient(ShooterColorType colorType) const {
    return ValueOf(FindData(colorType), &Data::drawLineRendererGradient);
}

Gradient TrajectoryDrawSettings::FindPreviousLineRendererGradient(ShooterColorType colorType) const {
    return ValueOf(FindData(colorType), &Data::previousLineRendererGradient);
}

std::string TrajectoryDrawSettings::FindUnderFingerFxKey(ShooterColorType colorType) const {
    return ValueOf(FindData(colorType), &Data::underFingerFxKey);
}

std::string TrajectoryDrawSettings::FindDrawSfxKey(ShooterColorType colorType) const {
    return ValueOf(FindData(colorType), &Data::drawSfxKey);
}

}  // namespace Inkvale
