#pragma once

#include <string>
#include <vector>

#include "core/animation/ValueAnimation.h"
#include "core/enums/ShooterColorType.h"
#include "core/settings/SkinsColorsData.h"
#include "engine/assets/Asset.h"
#include "engine/base/Color.h"

namespace Inkvale {

class Material;
class SkeletonData;

/// The skin and the outline of a figure of each colour.
class LevelTargetSkinsSettings final : public Asset {
public:
    struct ColorsData : BaseColorsData {
        void Fields(FieldVisitor& visit);

        Color color;
    };

    struct LevelTargetMaterialsColorsData {
        void Fields(FieldVisitor& visit);

        Ref<SkeletonData> key;
        Ref<Material> outlineMaterial;
    };

    void Fields(FieldVisitor& visit) override;

    /// Without a row, these give a clear colour, an empty name and null.
    Color FindOutlineColor(ShooterColorType colorType) const;
    Color FindBossOutlineColor(ShooterColorType colorType) const;
    Color FindInkColor(ShooterColorType colorType) const;
    std::string FindColorSkin(ShooterColorType colorType) const;
    Material* FindOutlineMaterial(const SkeletonData* skeletonData) const;

    std::vector<ColorsData> colorsData;
    std::vector<ColorsData> bossColorsData;
    std::vector<ColorsData> inkColorsData;
    std::vector<SkinsColorsData> skinsData;
    std::vector<LevelTargetMaterialsColorsData> materialsColorsData;
    float outlineResetOnShotDelay = 0;
    /// The skin whose boxes shape a ragdoll.
    std::string skinWithBoundingBoxes;
    /// The share of its width that the outline has.
    FactorAnimation thresholdAnimation;
};

}  // namespace Inkvale
