/*
 * Builds a ribbon of triangles along a polyline, with edges that fade out over a pixel. Add keeps
 * the points that are far enough apart and sums their length, then walks the segments and has
 * Ribbon lay cross-sections for the ends, the joins and the stretches between. AddSection ties
 * each section to the one before, so they must come in order along the line. Submit sends the last
 * mesh to the batch, and AddSection calls it earlier when a mesh grows too large.
 */
#include "engine/render/lines/LineMesh.h"

#include "engine/base/ClassWide.h"
#include "engine/render/Gradient.h"
#include "engine/render/MeshBatch.h"
#include "engine/render/Sprite.h"

namespace Inkvale {

namespace {

constexpr float MinSegmentLength = 1e-4f;
constexpr float DegreesPerJoinStep = 20;
constexpr float MaxMitre = 3;
constexpr int CapSteps = 5;
/// A long segment is cut this finely, so that the gradient's keys show on it.
constexpr int GradientSteps = 32;
// Indices are 16-bit. The size is tested before a section is added, so a mesh has at most 60,004
// vertices, under the limit of 65,536.
constexpr size_t MaxVerticesPerMesh = 60'000;

struct RibbonBuffers {
    std::vector<Vector2> points;
    std::vector<MeshVertex> vertices;
    std::vector<uint16_t> indices;
};

Vector2 LeftOf(Vector2 direction) {
    return {-direction.y, direction.x};
}

/// A run of cross-sections. Each has four vertices: the outer two are transparent, one pixel from the inner two.
class Ribbon {
public:
    Ribbon(MeshBatch& batch, const LineMesh::Style& style, float length, RibbonBuffers& buffers)
        : batch(batch), style(style), length(length), vertices(buffers.vertices), indices(buffers.indices) {
        vertices.clear();
        indices.clear();
        if (style.texture && style.textureMode == LineTextureMode::Tile) {
            const Vector2 size = style.texture->Size();
            // One repeat is as long as the greater width times the sprite's aspect: width 2 with a
            // 64 by 32 sprite repeats every 4 units. The pixel keeps this above zero when both
            // widths are 0.
            textureLength = std::max({style.startWidth, style.endWidth, pixel}) * size.x / size.y;
        }
    }

    /// `side` points to the left edge, and is longer than 1 in a corner.
    void AddSection(Vector2 at, Vector2 side, float distance) {
        if (vertices.size() > MaxVerticesPerMesh) {
            Submit();
            // The last section stays as the first of the next mesh, so the ribbon goes on without
            // a gap.
            vertices.erase(vertices.begin(), vertices.end() - 4);
            indices.clear();
        }
        const float half = HalfWidth(distance);
        Color color = style.gradient ? style.gradient->Evaluate(distance / length) : Color();
        // A ribbon thinner than a pixel also fades: at a quarter of a pixel it keeps a quarter of
        // its alpha.
        color.a *= std::min(2 * half / pixel, 1.f);
        const float outer = half + pixel / 2, inner = std::max(half - pixel / 2, 0.f);
        for (const auto& [offset, alpha] :
             {std::pair(-outer, 0.f), {-inner, color.a}, {inner, color.a}, {outer, 0.f}}) {
            const Vector2 uv(distance / textureLength, 0.5f + offset / outer / 2);
            vertices.push_back(
                {at + side * offset, style.texture ? style.texture->Uv(uv) : uv, color.WithAlpha(alpha)});
        }
        if (vertices.size() == 4) return;
        for (size_t lane = vertices.size() - 8; lane < vertices.size() - 5; ++lane) {
            for (int corner : {0, 1, 5, 0, 5, 4}) indices.push_back(uint16_t(lane + corner));
        }
    }

    void AddSegment(Vector2 from, Vector2 direction, float distance, float segmentLength) {
        const int steps = style.gradient ? CeilToInt(segmentLength / length * GradientSteps) : 1;
        // Starts at 1 because the end or join before has laid the section at `from`. With a
        // gradient, a segment of half the line's length is cut in 16.
        for (int step = 1; step < steps; ++step) {
            const float along = segmentLength * float(step) / float(steps);
            AddSection(from + direction * along, LeftOf(direction), distance + along);
        }
    }

    void AddJoin(Vector2 at, Vector2 arriving, Vector2 leaving, float distance) {
        const float turn = std::atan2(Cross(arriving, leaving), glm::dot(arriving, leaving)) * RadiansToDegrees;
        const float mitre = 1 / std::max(std::cos(turn / 2 * DegreesToRadians), 1e-3f);
        const int steps = int(std::abs(turn) / DegreesPerJoinStep);
        // A turn under 20 degrees gets one mitred section even with round joins. Pointed joins use
        // the fan below once the mitre passes 3, at a turn of about 141 degrees.
        if (steps == 0 || (!style.hasRoundJoins && mitre <= MaxMitre)) {
            return AddSection(at, Rotated(LeftOf(arriving), turn / 2) * mitre, distance);
        }
        for (int step = 0; step <= steps; ++step) {
            AddSection(at, Rotated(LeftOf(arriving), turn * float(step) / float(steps)), distance);
        }
    }

    void AddEnd(Vector2 at, Vector2 direction, float distance) {
        const bool isStart = distance == 0;
        const int steps = style.hasRoundCaps ? CapSteps : 0;
        for (int step = 0; step <= steps; ++step) {
            // Runs from -90 to 0 degrees at the start and from 0 to 90 at the end: sine pushes the
            // sections outwards while cosine narrows them. Without round caps it is 0, which gives
            // one flat section.
            const float angle = float(isStart ? step - steps : step) / CapSteps * Pi / 2;
            AddSection(at + direction * std::sin(angle) * HalfWidth(distance), LeftOf(direction) * std::cos(angle),
                       distance);
        }
    }

    void Submit() {
        batch.AddTriangles(style.texture ? &style.texture->GetTexture() : nullptr, vertices, indices, style.color);
    }

private:
    float HalfWidth(float distance) const { return Lerp(style.startWidth, style.endWidth, distance / length) / 2; }

    MeshBatch& batch;
    const LineMesh::Style& style;
    const float length;
    const float pixel = batch.PixelSize();
    float textureLength = length;
    std::vector<MeshVertex>& vertices;
    std::vector<uint16_t>& indices;
};

}  // namespace

void LineMesh::Add(MeshBatch& batch, std::span<const Vector2> given, const Style& style) {
    RibbonBuffers& buffers = ClassWide<RibbonBuffers>();
    std::vector<Vector2>& points = buffers.points;
    points.clear();
    float length = 0;
    for (Vector2 point : given) {
        const float step = points.empty() ? 0 : glm::distance(points.back(), point);
        // Measured from the last kept point, so small steps count once they add up. The negated
        // test also drops a NaN distance. Each kept step is long enough to divide by below.
        if (!points.empty() && !(step > MinSegmentLength && std::isfinite(step))) continue;
        points.push_back(point);
        length += step;
    }
    if (points.size() < 2) return;

    Ribbon ribbon(batch, style, length, buffers);
    Vector2 arriving;
    float distance = 0;
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        const float step = glm::distance(points[i], points[i + 1]);
        const Vector2 direction = (points[i + 1] - points[i]) / step;
        if (i == 0) {
            ribbon.AddEnd(points[i], direction, 0);
        } else {
            ribbon.AddJoin(points[i], arriving, direction, distance);
        }
        ribbon.AddSegment(points[i], direction, distance, step);
        distance += step;
        arriving = direction;
    }
    ribbon.AddEnd(points.back(), arriving, length);
    ribbon.Submit();
}

}  // namespace Inkvale
