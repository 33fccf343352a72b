#pragma once

#include "engine/render/lines/LineRenderer.h"

namespace Inkvale::LineRendererExtensions {

/// The points of a line; none for no renderer.
inline std::vector<Vector3> GetCurrentPoints(const LineRenderer* lineRenderer) {
    return lineRenderer ? lineRenderer->positions : std::vector<Vector3>();
}

}  // namespace Inkvale::LineRendererExtensions
