#pragma once

#include <memory>
#include <span>

#include "engine/base/Math.h"
#include "engine/render/Gradient.h"

namespace Inkvale {

class LineRenderer;
class Material;
class Sprite;

/// Builds the gradients and points of lines, and recoloured textures.
class GraphicsUtility {
public:
    static void SetVertices(LineRenderer* lineRenderer, std::span<const Vector3> vertices);

    /// Fully transparent.
    static Gradient GetAlphaGradient();
    /// Fades in over `lag` from `ofset` on, and out at the very end.
    static Gradient GetAlphaGradient(Color color, float ofset, float lag);
    static Gradient GetSolidGradient(Color color, float alpha = 1.0f);
    /// The keys swap their times, first with last; the times themselves are not mirrored.
    static Gradient GetReversedGradient(Gradient gradient);

    /// A new picture: the source as the material draws it in that colour. Null while the game runs without drawing.
    static std::shared_ptr<Sprite> GetColorTexture(Color color, const Sprite& source, const Material& material);
};

}  // namespace Inkvale
