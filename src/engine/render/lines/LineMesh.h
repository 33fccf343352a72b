#pragma once

#include <span>

#include "engine/base/Color.h"
#include "engine/base/Enum.h"
#include "engine/base/Math.h"

namespace Inkvale {

class MeshBatch;
class Sprite;
struct Gradient;

/// `Tile` repeats the texture, which must be tiled art, in its own proportions.
INKVALE_ENUM(LineTextureMode, Stretch, Tile);

/// Turns a polyline into a ribbon with smooth edges, for lines and trails in the world and in the UI.
namespace LineMesh {

/// Widths and the gradient go by the distance along the line.
struct Style {
    float startWidth = 1;
    float endWidth = 1;
    Color color;
    const Gradient* gradient = nullptr;
    const Sprite* texture = nullptr;
    LineTextureMode textureMode = LineTextureMode::Stretch;
    /// Otherwise corners are pointed, up to a limit.
    bool hasRoundJoins = true;
    bool hasRoundCaps = false;
};

/// Repeated points are skipped; a line of no length draws nothing.
void Add(MeshBatch& batch, std::span<const Vector2> points, const Style& style);

}  // namespace LineMesh

}  // namespace Inkvale
