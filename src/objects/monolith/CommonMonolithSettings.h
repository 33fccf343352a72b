#pragma once

#include <memory>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/base/Ref.h"
#include "levels/monolith/CornerInfo.h"
#include "levels/settings/ColorProfilesSettings.h"

namespace Inkvale {

class Sprite;
class SpriteShape;

/// How hard walls hit, and the art that they are drawn with.
class CommonMonolithSettings final : public Asset {
public:
    struct MonolithFillData {
        void Fields(FieldVisitor& visit);

        MonolithFillType fillType = MonolithFillType::None;
        Ref<Sprite> colorableFillTexture;
    };
    struct CornerData {
        void Fields(FieldVisitor& visit);

        int angle = 0;
        Ref<Sprite> innerSprite;
        Ref<Sprite> outerSprite;
    };

    void Fields(FieldVisitor& visit) override;

    std::shared_ptr<SpriteShape> CreateSpriteShape() const;
    /// Both log a missing row and give null. A corner's row may be a degree off.
    Sprite* GetCornerSprite(CornerFormType formType, int angle) const;
    Sprite* GetFillTexture(MonolithFillType fillType) const;
    Sprite* GetMonolithConturSprite() const { return conturMonolithSprite; }

    /// What a wall weighs in the formulas of impulse and damage.
    float mass = 0;
    float damageConversionImpulsMultiplier = 0;

private:
    std::vector<MonolithFillData> monolithFillDataList;
    Ref<Sprite> conturMonolithSprite;
    Ref<SpriteShape> commonSpriteShape;
    std::vector<CornerData> colorableCorners;
};

}  // namespace Inkvale
