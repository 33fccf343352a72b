#include "engine/render/GradientBackground.h"

#include <array>
#include <cstddef>
#include <limits>
#include <vector>

#include "engine/base/Fields.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshBatch.h"

namespace Inkvale {
namespace {

/// Enough bands that a gradient of a few keys shows no steps; rings have as many sides.
constexpr std::size_t Bands = 24;
constexpr std::size_t RingSides = 32;
/// Inside the far plane by this share of it, so that depth rounding never clips the sheet.
constexpr float FarShare = 0.99f;

}  // namespace

GradientBackground::GradientBackground() {
    sortingOrder = std::numeric_limits<int>::min();
}

void GradientBackground::Fields(FieldVisitor& visit) {
    Renderer::Fields(visit);
    visit("gradient", gradient);
    visit("gradientType", gradientType);
}

void GradientBackground::CheckContent() {
    if (!GetComponent<Camera>()) throw ContentError("a GradientBackground belongs on a camera's object");
}

bool GradientBackground::IsSeenBy(const Camera& camera) const {
    return camera.sceneObject == sceneObject;
}

void GradientBackground::Draw(MeshBatch& batch) {
    const Ref<Camera> camera = GetComponent<Camera>();
    if (!camera) return;
    const float depth = camera->farClipPlane * FarShare;
    const float halfHeight =
        camera->orthographic ? camera->orthographicSize : depth * std::tan(glm::radians(camera->fieldOfView) * 0.5f);
    // The batch draws in the camera's own space, where the view runs along z.
    const Vector2 half(halfHeight * camera->Aspect(), halfHeight);
    if (gradientType == GradientType::Horizontal || gradientType == GradientType::Vertical)
        DrawBands(batch, half, depth);
    else
        DrawRings(batch, half, depth);
}

void GradientBackground::DrawBands(MeshBatch& batch, Vector2 half, float depth) const {
    const bool isVertical = gradientType == GradientType::Vertical;
    std::array<MeshVertex, 2 * (Bands + 1)> vertices;
    for (std::size_t i = 0; i <= Bands; ++i) {
        const float t = float(i) / Bands;
        const Color color = gradient.Evaluate(t);
        const float along = -1 + 2 * t;
        const Vector2 a = isVertical ? Vector2(-half.x, along * half.y) : Vector2(along * half.x, -half.y);
        const Vector2 b = isVertical ? Vector2(half.x, along * half.y) : Vector2(along * half.x, half.y);
        vertices[2 * i] = {a, {}, color};
        vertices[2 * i + 1] = {b, {}, color};
    }
    std::array<uint16_t, 6 * Bands> indices;
    for (std::size_t i = 0; i < Bands; ++i) {
        const auto first = uint16_t(2 * i);
        const std::array<uint16_t, 6> quad{first, uint16_t(first + 1), uint16_t(first + 3),
                                           first, uint16_t(first + 3), uint16_t(first + 2)};
        std::ranges::copy(quad, indices.begin() + std::ptrdiff_t(6 * i));
    }
    std::array<float, vertices.size()> depths;
    depths.fill(depth);
    batch.AddSolid(nullptr, vertices, depths, indices);
}

// Rings out from the centre, with the gradient's end at `reach` and held from there to the corners.
void GradientBackground::DrawRings(MeshBatch& batch, Vector2 half, float depth) const {
    const Vector2 reach = gradientType == GradientType::RadialAspectFitWidth    ? Vector2(half.x)
                          : gradientType == GradientType::RadialAspectFitHeight ? Vector2(half.y)
                                                                                : half;
    // A little past the farthest corner, in units of `reach`, since the rings are polygons inside their circles.
    const float outermost = glm::length(half / reach) * 1.02f;
    std::vector<MeshVertex> vertices;
    vertices.reserve((Bands + 1) * RingSides);
    for (std::size_t ring = 0; ring <= Bands; ++ring) {
        const float t = outermost * float(ring) / Bands;
        const Color color = gradient.Evaluate(std::min(t, 1.f));
        for (std::size_t side = 0; side < RingSides; ++side) {
            const float angle = 2 * Pi * float(side) / RingSides;
            vertices.push_back({Vector2(std::cos(angle), std::sin(angle)) * reach * t, {}, color});
        }
    }
    std::vector<uint16_t> indices;
    indices.reserve(Bands * RingSides * 6);
    for (std::size_t ring = 0; ring < Bands; ++ring) {
        for (std::size_t side = 0; side < RingSides; ++side) {
            const auto at = [&](std::size_t r, std::size_t s) { return uint16_t(r * RingSides + s % RingSides); };
            indices.insert(indices.end(), {at(ring, side), at(ring + 1, side), at(ring + 1, side + 1), at(ring, side),
                                           at(ring + 1, side + 1), at(ring, side + 1)});
        }
    }
    const std::vector<float> depths(vertices.size(), depth);
    batch.AddSolid(nullptr, vertices, depths, indices);
}

}  // namespace Inkvale
