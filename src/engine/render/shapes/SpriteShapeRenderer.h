#pragma once

#include "engine/render/MeshBatch.h"
#include "engine/render/Renderer.h"
#include "engine/render/shapes/Spline.h"
#include "engine/render/shapes/SpriteShape.h"
#include "engine/render/shapes/Triangulator.h"

namespace Inkvale {

/// Draws a spline as a filled shape with edge bands: walls and liquids. The mesh is built whenever it is drawn, so a
/// change needs no refresh and costs nothing.
class SpriteShapeRenderer final : public Renderer {
public:
    void Fields(FieldVisitor& visit) override;
    void Draw(MeshBatch& batch) override;

    SpriteShape* Shape() const { return shape; }
    /// Keeps a copied shape alive.
    void SetShape(SpriteShape* value);

    Spline spline;
    Color fillColor;
    Color edgeColor;

private:
    /// A point of the flattened outline, and the edge that leaves it.
    struct Corner {
        Vector2 position;
        float height = 1;
        Vector2 direction;
        /// Where the outline moved out by 1 has this corner.
        Vector2 outward;
    };

    void Flatten();
    void FindDirections();
    void DrawFill(MeshBatch& batch);
    void DrawBands(MeshBatch& batch, const SpriteShape::AngleRange& range);
    void DrawBand(MeshBatch& batch, const SpriteShape::AngleRange& range, size_t firstEdge, size_t edgeCount);

    Ref<SpriteShape> shape;
    Hold shapeHold;

    std::vector<Corner> corners;
    std::vector<Vector2> fillOutline;
    std::vector<MeshVertex> vertices;
    Triangulator triangulator;
};

}  // namespace Inkvale
