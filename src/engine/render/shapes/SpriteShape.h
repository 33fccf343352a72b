#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "engine/render/Sprite.h"

namespace Inkvale {

/// The look of a shape, from content/shapes: a tiled fill, and edge bands chosen by the way an edge faces.
class SpriteShape final : public Asset {
public:
    struct AngleRange {
        void Fields(FieldVisitor& visit);

        /// The directions of travel it serves, in degrees: on a clockwise outline, 0 is a floor and 180 a ceiling.
        float start = -180;
        float end = 180;
        /// Tiled art, whose y axis points out of the shape from its pivot on the spline.
        Ref<Sprite> sprite;
        /// Drawn at the right end of the band, and mirrored at the left.
        Ref<Sprite> endSprite;
    };

    void Fields(FieldVisitor& visit) override;

    std::shared_ptr<SpriteShape> Copy() const { return Make<SpriteShape>(*this); }

    /// Tiled art; without it the fill is plain colour.
    Ref<Sprite> fillTexture;
    /// How far the fill reaches out beyond the spline.
    float fillOffset = 0;
    /// Every range that fits an edge draws on it, the first on top.
    std::vector<AngleRange> angleRanges;
};

}  // namespace Inkvale
