#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/animation/ValueAnimation.h"
#include "engine/assets/Asset.h"
#include "engine/base/Ref.h"

namespace Inkvale {

class PhysicalLevelObjectData;
class Sprite;
class SpriteRenderer;

/// How spikes hold limbs, and the ink that is left on them.
class CommonSpikesSettings final : public Asset {
public:
    struct Data {
        void Fields(FieldVisitor& visit);

        Ref<PhysicalLevelObjectData> data;
        int spriteIndex = 0;
        Ref<Sprite> leftBorderDecalSprite;
        Ref<Sprite> middleDecalSprite;
        Ref<Sprite> rightBorderDecalSprite;
    };

    void Fields(FieldVisitor& visit) override;

    bool AllowSlowLimb(std::string_view boneName) const;
    /// Logs a kind and sprite without a row, and gives null.
    Sprite* FindDecalSprite(const PhysicalLevelObjectData& kind, int spriteIndex, int tile, int lastTile) const;

    std::vector<Data> visualData;
    FactorAnimation alphaDecalAnimation;
    Ref<SpriteRenderer> decalSpriteRenderer;
    /// Seconds that a limb sinks in before it is held.
    float delayForLevelTargetFix = 0;
    std::vector<std::string> allowSlowLimbs;
};

}  // namespace Inkvale
