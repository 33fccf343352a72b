#pragma once

#include <string>

#include "core/animation/ValueAnimation.h"
#include "core/enums/ShooterColorType.h"
#include "core/settings/SettingsAssetData.h"
#include "engine/render/lines/RibbonRenderer.h"

namespace Inkvale {

/// The look and sound of a path in one colour.
struct TrajectoryDrawData : SettingsAssetBaseData<ShooterColorType> {
    void Fields(FieldVisitor& visit);

    Gradient drawLineRendererGradient;
    /// Of the piece at the start; the one at the end has it reversed.
    Gradient previousLineRendererGradient;
    std::string underFingerFxKey;
    std::string drawSfxKey;
};

/// How a drawn path looks: a middle piece between two that taper.
class TrajectoryDrawSettings : public SettingsAssetData<TrajectoryDrawData, ShooterColorType> {
public:
    using Data = TrajectoryDrawData;

    void Fields(FieldVisitor& visit) override;

    Gradient FindDrawLineRendererGradient(ShooterColorType colorType) const;
    Gradient FindPreviousLineRendererGradient(ShooterColorType colorType) const;
    std::string FindUnderFingerFxKey(ShooterColorType colorType) const;
    std::string FindDrawSfxKey(ShooterColorType colorType) const;

    /// The points that the middle piece shares with each of the others. The arrow flies all three in turn, so more than
    /// one would make it double back.
    int borderRenderersOffsetSegmentsCount = 0;
    int beginSegmentsCount = 0;
    int endSegmentsCount = 0;
    float previousRendererDistance = 0;
    /// Seconds that the sound goes on after the finger has stopped.
    float stayDelaytoStopSound = 0;
    LineTextureMode textureMode = LineTextureMode::Stretch;
    float lineSegmentSize = 0;
    Ref<Material> material;
    int cornerVertices = 0;
    /// Its duration is that for a path of 500 points.
    FactorAnimation animationEraseLine;
    float shotRendererWidth = 0;
    float borderShotRendererWidthFinish = 0;
    float borderShotRendererWidthStart = 0;
};

}  // namespace Inkvale
