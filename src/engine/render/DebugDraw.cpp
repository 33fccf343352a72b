/*
 * Keeps a class-wide list of timed lines and draws them through a mesh batch. Access goes through
 * one function, which drops lapsed lines on the first call of each frame, so no separate update is
 * needed.
 */
#include "engine/render/DebugDraw.h"

#include "engine/base/ClassWide.h"
#include "engine/base/Time.h"
#include "engine/render/MeshBatch.h"
#include "engine/render/lines/LineMesh.h"

namespace Inkvale {

namespace {

constexpr float LineWidthInPixels = 1.5f;

struct Shapes {
    struct Line {
        std::array<Vector2, 2> ends;
        Color color;
        double until;
    };

    bool showsLines = false;
    std::int64_t frame = 0;
    std::vector<Line> lines;
};

Shapes& CurrentShapes() {
    Shapes& shapes = ClassWide<Shapes>();
    // Storing the frame number makes this run once a frame. A line of duration 0 is added after
    // that frame's sweep, so it lasts until a later frame's sweep.
    if (std::exchange(shapes.frame, Time::FrameCount()) != Time::FrameCount()) {
        std::erase_if(shapes.lines, [](const Shapes::Line& line) { return line.until <= Time::UnscaledNow(); });
    }
    return shapes;
}

}  // namespace

bool DebugDraw::ShowsLines() {
    return CurrentShapes().showsLines;
}

void DebugDraw::SetShowsLines(bool shows) {
    CurrentShapes().showsLines = shows;
}

void DebugDraw::Line(Vector2 from, Vector2 to, Color color, float duration) {
    if (ShowsLines()) CurrentShapes().lines.push_back({{from, to}, color, Time::UnscaledNow() + duration});
}

void DebugDraw::Draw(MeshBatch& batch) {
    batch.SetMaterial(nullptr);
    batch.SetTransform(Matrix4(1));
    // Pixels times the batch's units per pixel, so lines look equally thick at any zoom.
    const float width = LineWidthInPixels * batch.PixelSize();
    for (const Shapes::Line& line : CurrentShapes().lines) {
        LineMesh::Add(batch, line.ends, {.startWidth = width, .endWidth = width, .color = line.color});
    }
}

}  // namespace Inkvale
