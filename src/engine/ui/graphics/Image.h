#pragma once

#include "engine/base/Enum.h"
#include "engine/ui/graphics/Graphic.h"

namespace Inkvale {

class Sprite;

INKVALE_ENUM(FillMethod, None, Horizontal, Vertical, Radial);

/// A sprite, or without one a plain colour, over its rectangle. A sprite with borders is drawn sliced.
class Image : public Graphic {
public:
    void Fields(FieldVisitor& visit) override;
    std::optional<Vector2> NativeSize() const override;
    void Draw(MeshBatch& batch, Color tint) override;

    Ref<Sprite> sprite;
    /// Drawn instead of `sprite` while set.
    Ref<Sprite> overrideSprite;
    /// Fits the sprite inside the rectangle instead of stretching it.
    bool preserveAspect = false;
    bool isTiled = false;
    /// Of the borders, or of the tiles.
    float borderScale = 1.0f;

    /// Shows only a part: from the left, from the bottom, or clockwise from `fillStartAngle`. A sliced sprite is
    /// shortened instead of cut, so a bar keeps its round end.
    FillMethod fillMethod = FillMethod::None;
    float fillAmount = 1.0f;
    bool isFillReversed = false;
    /// Degrees clockwise from the top.
    float fillStartAngle = 0.0f;

private:
    const Sprite* ShownSprite() const { return overrideSprite ? overrideSprite : sprite; }
    Rect DrawnRect() const;
    /// The filled part of a linear fill, in fractions of the rectangle.
    Rect FilledPart() const;
    void DrawSliced(MeshBatch& batch, const Rect& rect, Color tint) const;
    void DrawRadial(MeshBatch& batch, const Rect& rect, Color tint) const;
};

}  // namespace Inkvale
