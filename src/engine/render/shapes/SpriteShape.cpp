/*
 * Passes a shape's fill and edge ranges to a FieldVisitor; the order of `angleRanges` matters,
 * because it decides which band lies on top.
 */
#include "engine/render/shapes/SpriteShape.h"

#include "engine/base/Fields.h"

namespace Inkvale {

void SpriteShape::AngleRange::Fields(FieldVisitor& visit) {
    visit("start", start);
    visit("end", end);
    visit("sprite", sprite);
    visit("endSprite", endSprite);
}

void SpriteShape::Fields(FieldVisitor& visit) {
    visit("fillTexture", fillTexture);
    visit("fillOffset", fillOffset);
    visit("angleRanges", angleRanges);
}

}  // namespace Inkvale
