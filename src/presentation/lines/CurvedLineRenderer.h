#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"

namespace Inkvale {
class LineRenderer;
}  // namespace Inkvale

namespace Inkvale::Utils {

/// Keeps a line renderer showing a smooth curve through some points.
class CurvedLineRenderer final : public Object {
public:
    CurvedLineRenderer(LineRenderer* lineRenderer, float lineSegmentSize);

    void SetPoints(std::vector<Vector3> points) { linePositions = std::move(points); }
    /// Between the two it draws every frame.
    void StartDrawing();
    void FinishDrawing();
    /// Smooths again only if a point has moved.
    void Draw();
    std::vector<Vector3> VertexPositions() const;

private:
    Ref<LineRenderer> lineRenderer;
    float lineSegmentSize;
    std::vector<Vector3> linePositions;
    std::vector<Vector3> linePositionsOld;
};

}  // namespace Inkvale::Utils
