#pragma once

#include "engine/base/Color.h"
#include "engine/base/Math.h"

namespace Inkvale {

class MeshBatch;

/// Lines that belong to no object, drawn over all that the main camera shows.
namespace DebugDraw {

/// Lines are ignored until they are switched on.
bool ShowsLines();
void SetShowsLines(bool shows);

/// Stays for this frame, or for so many seconds of real time.
void Line(Vector2 from, Vector2 to, Color color = {}, float duration = 0);

void Draw(MeshBatch& batch);

}  // namespace DebugDraw

}  // namespace Inkvale
