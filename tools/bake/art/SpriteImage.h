#pragma once

#include "bake/art/Bitmap.h"

namespace Inkvale {

class BakeCache;
struct SpriteRecipe;

/// A rasterised, trimmed sprite. Its rectangles are x, y, width, height in SVG units.
struct SpriteImage {
    static SpriteImage Rasterize(const SpriteRecipe& recipe, const BakeCache& cache);

    Bitmap bitmap;
    glm::vec4 box;
    /// What the bitmap covers.
    glm::vec4 area;
};

}  // namespace Inkvale
