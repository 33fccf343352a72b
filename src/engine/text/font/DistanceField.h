#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/base/Math.h"

namespace Inkvale {

/// A glyph as the distance from each pixel to its edge, from which a sharp fill and outline can be drawn at any size.
struct DistanceField {
    struct Edge {
        Vector2 from;
        Vector2 to;
    };

    static constexpr int PixelsPerEm = 72;
    /// The farthest distance that is stored, in pixels. It limits how wide an outline can be.
    static constexpr int Reach = 15;

    /// Takes closed contours, in pixels, filled by the non-zero rule. They may overlap.
    static DistanceField FromOutline(std::span<const Edge> edges);

    /// The bottom left corner, in pixels from the glyph's origin.
    Vector2Int origin;
    Vector2Int size;
    /// Rows from the bottom: 0 is `Reach` outside, 127.5 the edge, 255 `Reach` inside.
    std::vector<uint8_t> values;
};

}  // namespace Inkvale
