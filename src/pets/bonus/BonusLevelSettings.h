#pragma once

#include <string>
#include <vector>

#include "core/animation/ValueAnimation.h"
#include "core/enums/CurrencyType.h"
#include "engine/animation/Curve.h"
#include "engine/assets/Asset.h"
#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "levels/data/BonusLevelObjectData.h"
#include "objects/physical/PhysicalLevelObjectData.h"

namespace Inkvale {

class Material;
class PhysicalLevelObjectData;
class Sprite;

/// The tuning of the bonus level. Times are seconds.
class BonusLevelSettings final : public Asset {
public:
    struct FrozenLook {
        Ref<Sprite> sprite;
        Vector3 scale;
    };

    struct VisualSpriteData {
        void Fields(FieldVisitor& visit);

        Ref<Sprite> sprite;
        Vector3 spriteScale{1};
        std::vector<PhysicalLevelObjectType> type;
        PhysicalLevelObjectShapeType shapeType = PhysicalLevelObjectShapeType::None;
        PhysicalLevelObjectSizeType sizeType = PhysicalLevelObjectSizeType::None;
    };

    struct VisualFxData {
        void Fields(FieldVisitor& visit);

        std::string fxKey;
        std::vector<PhysicalLevelObjectShapeType> shapeType;
        std::vector<PhysicalLevelObjectSizeType> sizeType;
    };

    struct DestroyFxData {
        void Fields(FieldVisitor& visit);

        CurrencyType currencyType = CurrencyType::None;
        std::string fxKey;
    };

    void Fields(FieldVisitor& visit) override;

    /// These log a missing row, and then give nothing.
    std::string FindFrezeeFx(const PhysicalLevelObjectData& data) const;
    FrozenLook FindFrezeeSpriteAndScale(const PhysicalLevelObjectData& data, const BonusLevelObjectData& reward) const;
    FrozenLook FindFrezeeCurrencySpriteAndScale(const PhysicalLevelObjectData& data, CurrencyType currencyType) const;
    std::string FindCurrencyDestroyFx(CurrencyType currencyType) const;
    float FindOutlideWidth(const PhysicalLevelObjectData& data, CurrencyType currencyType) const;

    /// The outline of a stopped crate.
    float commonOutlineWidth = 0;
    float pinataOutlineWidth = 0;
    Ref<Material> outlineMaterial;
    Color outlineColor;
    FactorAnimation outlineThresholdAnimation;

    /// The ice over it; the animation ends at the scale of its row.
    VectorAnimation spriteScaleAnimation;
    Ref<Sprite> diceFrozenSprite;
    Ref<Sprite> pinataFrozenSprite;
    Ref<Sprite> petFrozenSprite;
    std::vector<VisualSpriteData> visualSpritesData;
    std::vector<VisualFxData> visualFxData;

    std::vector<DestroyFxData> destroyFxData;
    /// For a pet's crate.
    std::string commonDestroyFx;
    /// Shrinks a prop that a weapon has destroyed.
    FactorAnimation scaleAnimation;

    /// From a stage's spawn to the throw, and from there to the slow-down.
    float spawnDelay = 0;
    float decelerationDelay = 0;
    /// In the crates' own time, until a slowing one stops rising.
    float decelerationDuration = 0;
    /// Where the crates wait.
    float spawnYPosition = 0;
    /// Never 0, or a stage without a stroke would not end.
    float minTimeScale = 1;
    float timeScaleChangeDuration = 0;
    Curve timeScaleCurve;
    float levelEndDelay = 0;

    /// From collecting a crate until the HUD begins to count, and how long it counts.
    float delayBeforeCurrencyUpdate = 0;
    float currencyUpdateDuration = 0;
    float lineClearDuration = 0;
    /// How much longer a pet's crate waits before it collects itself.
    float mandatoryRewardAutoCollectDelay = 0;
    /// Shrinks the arrows that are left when the next stage spawns.
    VectorAnimation projectileDestroyAnimation;
};

}  // namespace Inkvale
