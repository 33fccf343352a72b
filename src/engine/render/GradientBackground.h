#pragma once

#include "engine/base/Enum.h"
#include "engine/render/Gradient.h"
#include "engine/render/Renderer.h"

namespace Inkvale {

class Camera;

/// How the gradient runs across the view: left to right, bottom to top, or out from the centre to the edges (the
/// middles of all four edges, of the sides, or of the top and bottom).
INKVALE_ENUM(GradientType, Horizontal = 0, Vertical = 1, Radial = 2, RadialAspectFitWidth = 3,
             RadialAspectFitHeight = 4);

/// Fills its own camera's view with a gradient, behind everything the camera draws. It belongs on the camera's object.
///
/// It is a depth-tested sheet just inside the far plane, so solid meshes anywhere in view stand in front of it; it
/// sorts first among the renderers, so that sprites and particles, which are not depth-tested, are drawn over it.
class GradientBackground final : public Renderer {
public:
    GradientBackground();
    void Fields(FieldVisitor& visit) override;
    void CheckContent() override;

    void Draw(MeshBatch& batch) override;
    bool IsSeenBy(const Camera& camera) const override;

    Gradient gradient = Gradient::Between(Color::White(), Color::Black());
    GradientType gradientType = GradientType::Vertical;

private:
    void DrawBands(MeshBatch& batch, Vector2 half, float depth) const;
    void DrawRings(MeshBatch& batch, Vector2 half, float depth) const;
};

}  // namespace Inkvale
