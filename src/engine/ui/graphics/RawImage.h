#pragma once

#include <memory>

#include "engine/ui/graphics/Graphic.h"

namespace Inkvale {

class Texture;

/// A whole texture that code supplies, or without one a plain colour, over its rectangle.
class RawImage final : public Graphic {
public:
    std::optional<Vector2> NativeSize() const override;
    void Draw(MeshBatch& batch, Color tint) override;

    std::shared_ptr<const Texture> texture;
};

}  // namespace Inkvale
