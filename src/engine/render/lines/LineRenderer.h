#pragma once

#include "engine/render/lines/RibbonRenderer.h"

namespace Inkvale {

/// Draws a line through its points, flat in the xy plane.
class LineRenderer final : public RibbonRenderer {
public:
    void Fields(FieldVisitor& visit) override;
    void Draw(MeshBatch& batch) override;

    std::vector<Vector3> positions;
    /// Otherwise the points are local to the object.
    bool useWorldSpace = true;
    bool loop = false;

private:
    std::vector<Vector2> worldPoints;
};

}  // namespace Inkvale
