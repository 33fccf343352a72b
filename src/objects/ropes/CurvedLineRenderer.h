#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Object.h"
#include "engine/base/Ref.h"
#include "engine/base/Routine.h"

namespace Inkvale {

class LineRenderer;
class RopeSegment;

namespace Levels {

/// Keeps a line showing a smooth curve through the segments of a rope.
class CurvedLineRenderer final : public Object {
public:
    CurvedLineRenderer(LineRenderer* line, std::vector<Ref<RopeSegment>> linePoints);

    void StartRendering();
    /// Also empties the line.
    void StopRendering();

private:
    Routine Rendering();
    void Draw();
    Vector3 Tangent(std::size_t index) const;

    Ref<LineRenderer> line;
    std::vector<Ref<RopeSegment>> linePoints;
    std::vector<Vector3> linePositions;
    RoutineHandle renderingRoutine;
};

}  // namespace Levels

}  // namespace Inkvale
