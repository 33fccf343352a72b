/*
 * Writes a smoothed copy of the stored points to the line renderer on each update between
 * StartDrawing and FinishDrawing, or when Draw is called directly. SetPoints just stores the
 * points, so a change shows at the next draw.
 */
#include "presentation/lines/CurvedLineRenderer.h"

#include "core/lifecycle/BehaviourLifecycle.h"
#include "presentation/lines/LineRendererExtensions.h"
#include "presentation/lines/LineSmoother.h"

namespace Inkvale::Utils {

CurvedLineRenderer::CurvedLineRenderer(LineRenderer* lineRenderer, float lineSegmentSize)
    : lineRenderer(lineRenderer), lineSegmentSize(lineSegmentSize) {}

void CurvedLineRenderer::StartDrawing() {
    BehaviourLifecycle::OnUpdate.AddOnce(this, &CurvedLineRenderer::Draw);
}

void CurvedLineRenderer::FinishDrawing() {
    BehaviourLifecycle::OnUpdate.RemoveAll(this);
}

void CurvedLineRenderer::Draw() {
    // The squared distance is compared, so points closer than 0.00001 count as unmoved. A
    // different number of points also counts as a change.
    const auto isSamePlace = [](Vector3 a, Vector3 b) { return glm::dot(a - b, a - b) < 1e-10f; };
    if (!lineRenderer || std::ranges::equal(linePositions, linePositionsOld, isSamePlace)) return;
    // Updated just when the line is redrawn, so tiny moves add up against the last drawn points
    // and are not lost.
    linePositionsOld = linePositions;
    lineRenderer->positions = LineSmoother::SmoothLine(linePositions, lineSegmentSize);
}

std::vector<Vector3> CurvedLineRenderer::VertexPositions() const {
    return LineRendererExtensions::GetCurrentPoints(lineRenderer);
}

}  // namespace Inkvale::Utils
