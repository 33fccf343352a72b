#pragma once

#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/base/Color.h"
#include "levels/collisions/CollidableObjectType.h"
#include "objects/liquids/LiquidLevelObjectType.h"

namespace Inkvale {

/// The look of one kind of liquid.
struct LiquidLevelObjectVisual {
    void Fields(FieldVisitor& visit);

    LiquidLevelObjectType type = LiquidLevelObjectType::None;
    Color textureColor;
    std::string projectileCollisionEffectKey;
};

/// How pools ripple, and what they do to whatever falls in. The waves' figures count per frame, not per second.
class LiquidSettings final : public Asset {
public:
    struct AdditionalDragData {
        void Fields(FieldVisitor& visit);

        CollidableObjectType type = CollidableObjectType::None;
        float additionalLinearDrag = 0;
        float additionalAngularDrag = 0;
    };

    void Fields(FieldVisitor& visit) override;

    /// Both log a missing row and give null.
    const LiquidLevelObjectVisual* FindVisual(LiquidLevelObjectType type) const;
    const AdditionalDragData* FindData(CollidableObjectType type) const;
    float FindLinearDrag(CollidableObjectType type) const;
    float FindAngularDrag(CollidableObjectType type) const;

    float idleImpulsMagnitude = 0.02f;
    float idleImpulsPeriod = 0.02f;
    float falledObjectImpulsMultiplier = 0.02f;
    float spring = 0.02f;
    float damping = 0.04f;
    float spread = 0.05f;
    int passesCount = 8;
    float distanceBetweenPoints = 12.8f;
    float commonBezieMagnitude = 10;
    std::vector<AdditionalDragData> dragData;
    float fullyCoveredObjectsDestoyDelay = 0;
    float levelTargetDestoyDelay = 0;
    std::vector<LiquidLevelObjectVisual> visual;
};

}  // namespace Inkvale
