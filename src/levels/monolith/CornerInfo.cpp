/*
 * Gathers what places one corner sprite: the sprite is chosen at construction, while rotation and
 * offset are computed by MonolithUtility on each call.
 */
#include "levels/monolith/CornerInfo.h"

#include <cmath>

#include "core/settings/IngameData.h"
#include "engine/render/Sprite.h"
#include "levels/monolith/MonolithUtility.h"
#include "objects/monolith/CommonMonolithSettings.h"

namespace Inkvale {

CornerInfo::CornerInfo(CornerFormType formType, Vector2 parentPoint, float parentAngle, float cornerAngle, float offset)
    : formType(formType),
      parentPosition(parentPoint),
      parentAngle(parentAngle),
      cornerAngle(cornerAngle),
      tileOffset(offset),
      cornerSprite(IngameData::Settings().monolith->GetCornerSprite(formType, CeilToInt(std::abs(cornerAngle)))) {}

float CornerInfo::Rotation() const {
    return MonolithUtility::CornerAngle(formType, parentAngle, cornerAngle);
}

// Reads the sprite's size, so cornerSprite must not be null; GetCorners drops corners without one.
Vector2 CornerInfo::Offset() const {
    return MonolithUtility::CornerOffset(*this);
}

}  // namespace Inkvale
