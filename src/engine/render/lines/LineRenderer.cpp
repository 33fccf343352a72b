/*
 * Flattens the positions to world-space xy points on each draw and passes them to DrawRibbon.
 */
#include "engine/render/lines/LineRenderer.h"

#include "engine/base/Fields.h"

namespace Inkvale {

void LineRenderer::Fields(FieldVisitor& visit) {
    RibbonRenderer::Fields(visit);
    visit("positions", positions);
    visit("useWorldSpace", useWorldSpace);
    visit("loop", loop);
}

void LineRenderer::Draw(MeshBatch& batch) {
    worldPoints.clear();
    for (Vector3 point : positions) worldPoints.emplace_back(useWorldSpace ? point : transform->TransformPoint(point));
    // Closes the line by repeating its first point, so two ends meet there rather than a join.
    if (loop && !worldPoints.empty()) worldPoints.push_back(worldPoints.front());
    DrawRibbon(batch, worldPoints);
}

}  // namespace Inkvale
