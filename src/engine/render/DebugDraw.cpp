#include "engine/render/DebugDraw.h"

#include "engine/base/ClassWide.h"
#include "engine/base/Time.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBatch.h"
#include "engine/render/lines/LineMesh.h"
#include "engine/render/meshes/Mesh.h"

namespace Inkvale {

namespace {

constexpr float LineWidthInPixels = 1.5f;

struct Shapes {
    struct Line {
        std::array<Vector2, 2> ends;
        Color color;
        double until;
    };

    struct PlacedMesh {
        Ref<Mesh> mesh;
        Matrix4 localToWorld;
        Material material;
    };

    bool showsLines = false;
    std::int64_t frame = 0;
    std::vector<Line> lines;
    std::vector<PlacedMesh> meshes;
};

Shapes& CurrentShapes() {
    Shapes& shapes = ClassWide<Shapes>();
    if (std::exchange(shapes.frame, Time::FrameCount()) != Time::FrameCount()) {
        std::erase_if(shapes.lines, [](const Shapes::Line& line) { return line.until <= Time::UnscaledNow(); });
        shapes.meshes.clear();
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

void DebugDraw::MeshNow(Mesh& mesh, const Matrix4& localToWorld, const Material& material) {
    CurrentShapes().meshes.push_back({&mesh, localToWorld, material});
}

void DebugDraw::Draw(MeshBatch& batch) {
    for (const auto& [mesh, localToWorld, material] : CurrentShapes().meshes) {
        batch.SetMaterial(&material);
        if (mesh) mesh->Draw(batch, localToWorld, material.MainTexture(), material.shader == Shader::Solid);
    }
    batch.SetMaterial(nullptr);
    batch.SetTransform(Matrix4(1));
    const float width = LineWidthInPixels * batch.PixelSize();
    for (const Shapes::Line& line : CurrentShapes().lines) {
        LineMesh::Add(batch, line.ends, {.startWidth = width, .endWidth = width, .color = line.color});
    }
}

}  // namespace Inkvale
