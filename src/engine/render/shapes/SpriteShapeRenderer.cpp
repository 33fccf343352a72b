/*
 * Builds and draws a sprite shape from its spline in steps that share `corners`. Flatten fills it
 * with the points of the outline, and FindDirections then adds each point's edge direction and
 * mitre, which the fill and the bands read. DrawBands splits the outline into runs of edges that
 * fit a range, and DrawBand lays one quad per edge of a run. `vertices` is scratch space that the
 * fill and each band clear and fill anew.
 */
#include "engine/render/shapes/SpriteShapeRenderer.h"

#include "engine/base/Fields.h"

namespace Inkvale {

namespace {

constexpr int CurveSteps = 5;
constexpr float MinEdgeLength = 1e-3f;
constexpr float MaxMitre = 6;

Vector2 Outside(Vector2 direction) {
    return {-direction.y, direction.x};
}

}  // namespace

void SpriteShapeRenderer::Fields(FieldVisitor& visit) {
    Renderer::Fields(visit);
    visit("shape", shape);
    visit("spline", spline);
    visit("fillColor", fillColor);
    visit("edgeColor", edgeColor);
}

void SpriteShapeRenderer::SetShape(SpriteShape* value) {
    shape = value;
    // Taken from `shape`, so it must follow the assignment above.
    shapeHold = Hold(shape.GetLifetime());
}

void SpriteShapeRenderer::Draw(MeshBatch& batch) {
    Flatten();
    if (!shape || corners.size() < 2) return;
    FindDirections();
    if (!spline.isOpenEnded) DrawFill(batch);
    for (auto range = shape->angleRanges.rbegin(); range != shape->angleRanges.rend(); ++range) {
        if (range->sprite) DrawBands(batch, *range);
    }
}

void SpriteShapeRenderer::Flatten() {
    corners.clear();
    const auto isApart = [&](Vector2 position, const Corner& corner) {
        return glm::distance(position, corner.position) > MinEdgeLength;
    };
    const auto add = [&](Vector2 position, float height) {
        // Points that nearly coincide are dropped, because an edge without length has no
        // direction.
        if (corners.empty() || isApart(position, corners.back())) corners.push_back({position, height});
    };
    const std::vector<SplinePoint>& points = spline.points;
    for (size_t i = 0; i < points.size(); ++i) {
        const SplinePoint& from = points[i];
        const SplinePoint& to = points[(i + 1) % points.size()];
        add(from.position, from.height);
        const bool leavesStraight = from.tangentMode == ShapeTangentMode::Linear;
        const bool arrivesStraight = to.tangentMode == ShapeTangentMode::Linear;
        // A straight edge needs no points between its ends, and the last point of an open spline
        // has no edge back to the first.
        if ((leavesStraight && arrivesStraight) || (spline.isOpenEnded && i + 1 == points.size())) continue;

        const Vector2 a = from.position, d = to.position;
        // A straight side puts its handle on the point itself.
        const Vector2 b = leavesStraight ? a : a + from.rightTangent, c = arrivesStraight ? d : d + to.leftTangent;
        for (int step = 1; step < CurveSteps; ++step) {
            const float t = float(step) / CurveSteps, s = 1 - t;
            // The cubic Bezier, at t = 0.2, 0.4, 0.6 and 0.8. The far end is left to the next
            // round, which adds it as its own `from`. Height goes evenly: from 1 to 2 it is 1.2 at
            // the first step.
            add(s * s * (s * a + 3 * t * b) + t * t * (3 * s * c + t * d), Lerp(from.height, to.height, t));
        }
    }
    // `add` compares only with the point before, so a closed outline that comes back to its start
    // is checked here; otherwise the closing edge could have no length.
    if (!spline.isOpenEnded && corners.size() > 1 && !isApart(corners[0].position, corners.back())) corners.pop_back();
}

void SpriteShapeRenderer::FindDirections() {
    const size_t count = corners.size();
    for (size_t i = 0; i < count; ++i) {
        corners[i].direction = Normalized(corners[(i + 1) % count].position - corners[i].position);
    }
    // The last corner of an open spline has no edge leaving it, so it goes on in the direction of
    // the one arriving.
    if (spline.isOpenEnded) corners.back().direction = corners[count - 2].direction;
    for (size_t i = 0; i < count; ++i) {
        const Vector2 leaving = corners[i].direction;
        const Vector2 arriving = spline.isOpenEnded && i == 0 ? leaving : corners[(i + count - 1) % count].direction;
        // This has length 1 / cos of half the turn, which keeps both edges at an even distance:
        // about 1.41 for a right angle. The floor avoids a division by zero where the outline
        // doubles back, and the clamp limits sharp spikes.
        corners[i].outward =
            ClampLength(Outside(arriving + leaving) / std::max(1 + glm::dot(arriving, leaving), 1e-3f), MaxMitre);
    }
}

void SpriteShapeRenderer::DrawFill(MeshBatch& batch) {
    const Sprite* texture = shape->fillTexture;
    fillOutline.clear();
    vertices.clear();
    for (const Corner& corner : corners) {
        const Vector2 at = corner.position + corner.outward * shape->fillOffset;
        fillOutline.push_back(at);
        // Uvs follow the position, so the texture tiles evenly whatever the outline. Vertices and
        // `fillOutline` must be filled in step, as the triangulator's indices are used for both.
        vertices.push_back({at, texture ? texture->Uv(at / texture->Size()) : Vector2()});
    }
    batch.AddTriangles(texture ? &texture->GetTexture() : nullptr, vertices, triangulator.Triangulate(fillOutline),
                       fillColor);
}

void SpriteShapeRenderer::DrawBands(MeshBatch& batch, const SpriteShape::AngleRange& range) {
    const size_t count = corners.size();
    const auto fits = [&](size_t edge) {
        if (spline.isOpenEnded && edge % count == count - 1) return false;
        // Measured from the range's start and wrapped, so a range may cross 180 degrees: for 135
        // to 225, a heading of -170 gives 55, within 90.
        return Repeat(Heading(corners[edge % count].direction) - range.start, 360) <= range.end - range.start;
    };
    size_t gap = 0;
    while (gap < count && fits(gap)) ++gap;
    // Each edge fits, so the band closes on itself and has no ends.
    if (gap == count) return DrawBand(batch, range, 0, count);

    size_t first = gap + 1;
    // Starts after an edge that does not fit and ends on that same edge, so no run is cut at index
    // 0 and the last is still drawn. With 4 edges of which 3 and 0 fit, `gap` is 1 and one band
    // starts at 3 with 2 edges.
    for (size_t edge = first; edge <= gap + count; ++edge) {
        if (fits(edge)) continue;
        if (edge > first) DrawBand(batch, range, first, edge - first);
        first = edge + 1;
    }
}

void SpriteShapeRenderer::DrawBand(MeshBatch& batch, const SpriteShape::AngleRange& range, size_t firstEdge,
                                   size_t edgeCount) {
    const Sprite& sprite = *range.sprite;
    const float inner = sprite.Box().y, outer = sprite.Box().YMax();
    const bool hasEnds = edgeCount < corners.size();
    const auto cornerAt = [&](size_t i) -> const Corner& { return corners[(firstEdge + i) % corners.size()]; };
    // An end is cut square, where the band's outer side turns the corner. Past a corner sharper than a right angle
    // that cut would stick out of the shape, so there it comes back until its inner end meets the next edge's outer
    // side: by the band's depth times cot of the turn, which is (1 - t^2) / 2t for the mitre's reach t, tan of half
    // the turn.
    const auto endOf = [&](size_t i) {
        Corner end = cornerAt(i);
        // A corner stores the edge that leaves it, but the band's right end belongs to the edge
        // that arrives there.
        end.direction = cornerAt(i == 0 ? 0 : i - 1).direction;
        const float side = i == 0 ? -1.f : 1.f;
        const float reach = glm::dot(end.outward, end.direction) * side;
        // At a right angle `reach` is 1 and nothing comes back. For a reach of 2 and a depth of 1
        // this is (1 - 4) / 4 = -0.75.
        const float back = reach > 1 ? (outer - inner) * (1 - reach * reach) / (2 * reach) : 0;
        end.position += end.direction * ((reach * outer + back) * side * end.height);
        end.outward = Outside(end.direction);
        return end;
    };

    vertices.clear();
    float distance = 0;
    for (size_t i = 0; i < edgeCount; ++i) {
        const Corner from = hasEnds && i == 0 ? endOf(0) : cornerAt(i);
        const Corner to = hasEnds && i + 1 == edgeCount ? endOf(edgeCount) : cornerAt(i + 1);
        const auto add = [&](const Corner& corner, float v) {
            const Vector2 at = corner.position + corner.outward * Lerp(inner, outer, v) * corner.height;
            // Projected onto the edge, so the slanted cut at a mitred corner does not shear the
            // texture. It repeats once per sprite width.
            const float u = (distance + glm::dot(at - from.position, from.direction)) / sprite.Size().x;
            vertices.push_back({at, sprite.Uv({u, v})});
        };
        add(from, 0);
        add(to, 0);
        add(to, 1);
        add(from, 1);
        // Carried from edge to edge, so the texture does not start again at each corner.
        distance += glm::distance(from.position, to.position);
    }
    batch.AddQuads(&sprite.GetTexture(), vertices, edgeColor);

    if (!hasEnds || !range.endSprite) return;
    // Uses the same moved ends as the band, so the end sprites sit exactly where it stops.
    for (const auto& [end, side] : {std::pair(endOf(0), -1.f), {endOf(edgeCount), 1.f}}) {
        batch.AddSprite(*range.endSprite, end.position, end.direction * side * end.height, end.outward * end.height,
                        edgeColor);
    }
}

}  // namespace Inkvale
