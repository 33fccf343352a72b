#pragma once

#include <vector>

#include "engine/ui/graphics/Graphic.h"

namespace Inkvale {

class Sprite;

/// A line with round corners and ends through points of its local space.
class UiLine final : public Graphic {
public:
    void Fields(FieldVisitor& visit) override;
    void Draw(MeshBatch& batch, Color tint) override;

    std::vector<Vector2> points;
    float width = 16.0f;
    /// Tiled art that repeats along it, for dashes or dots; may be unset.
    Ref<Sprite> texture;
};

}  // namespace Inkvale
