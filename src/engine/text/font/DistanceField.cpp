/*
 * Turns the edges of an outline into a grid of bytes that tell how far each pixel centre is from
 * the shape's border, and on which side. Distances are measured to the visible border only, while
 * inside and outside come from the winding number over all edges. FromOutline sizes the grid, gets
 * the squared distances and then sweeps each row to add the sign.
 */
#include "engine/text/font/DistanceField.h"

#include <algorithm>
#include <cmath>

namespace Inkvale {
namespace {

using Edge = DistanceField::Edge;

/// +1 or -1 where the edge crosses the horizontal line through `y`, by its direction; otherwise 0.
int Crossing(const Edge& edge, float y) {
    // One end counts when it lies exactly on the line, so a corner shared by two edges that
    // continue in the same direction is counted once, not twice. A horizontal edge gives 0.
    return (edge.from.y <= y) - (edge.to.y <= y);
}

// Only for edges with a nonzero Crossing; a horizontal one would divide by zero.
float CrossingX(const Edge& edge, float y) {
    return glm::mix(edge.from.x, edge.to.x, (y - edge.from.y) / (edge.to.y - edge.from.y));
}

// Sums the crossings to the left of the point. Any nonzero sum is inside, so overlapping strokes
// of the same direction stay filled.
bool IsInside(std::span<const Edge> edges, Vector2 point) {
    int winding = 0;
    for (const Edge& edge : edges) {
        const int crossing = Crossing(edge, point.y);
        if (crossing != 0 && CrossingX(edge, point.y) < point.x) winding += crossing;
    }
    return winding != 0;
}

/// Drops what is buried where strokes overlap, which would otherwise show as seams in the fill.
std::vector<Edge> Silhouette(std::span<const Edge> edges) {
    std::vector<Edge> silhouette;
    std::vector<float> cuts;
    for (const Edge& edge : edges) {
        const Vector2 along = edge.to - edge.from;
        // Positions along the edge, from 0 at its start to 1 at its end.
        cuts = {0, 1};
        for (const Edge& other : edges) {
            const Vector2 otherAlong = other.to - other.from;
            const float turn = Cross(along, otherAlong);
            if (turn == 0) continue;
            // Solves for where the two lines meet, as a fraction of each edge. An edge from (0,0)
            // to (4,0) and another from (1,-1) to (1,1) give here = 0.25 and there = 0.5, so the
            // first is cut at x = 1.
            const float here = Cross(other.from - edge.from, otherAlong) / turn;
            const float there = Cross(other.from - edge.from, along) / turn;
            // Meetings at the edge's own ends are left out, since neighbouring edges join there
            // and a cut would only make slivers.
            if (here > 1e-3f && here < 1 - 1e-3f && there >= 0 && there <= 1) cuts.push_back(here);
        }
        std::ranges::sort(cuts);
        const Vector2 aside = glm::normalize(Vector2(-along.y, along.x)) * 0.02f;
        for (size_t i = 1; i < cuts.size(); ++i) {
            const Edge piece{edge.from + along * cuts[i - 1], edge.from + along * cuts[i]};
            const Vector2 middle = (piece.from + piece.to) / 2.0f;
            // A piece is on the border if at least one side of it is outside, so both sides are
            // probed a small step away from its middle.
            const bool isBuried = IsInside(edges, middle + aside) && IsInside(edges, middle - aside);
            // Pieces of no length must go, because SquaredDistances divides by the squared length.
            if (!isBuried && piece.from != piece.to) silhouette.push_back(piece);
        }
    }
    return silhouette;
}

std::vector<float> SquaredDistances(std::span<const Edge> edges, Vector2Int origin, Vector2Int size) {
    constexpr int Reach = DistanceField::Reach;
    // Starting at the square of Reach caps the distance, so pixels that no edge comes near keep
    // that limit.
    std::vector<float> squares(std::size_t(size.x) * size.y, Reach * Reach);
    for (const Edge& edge : edges) {
        // Moves the edge into grid coordinates where pixel centres fall on whole numbers, so x and
        // y can be used directly.
        const Vector2 from = edge.from - Vector2(origin) - 0.5f;
        const Vector2 along = edge.to - edge.from;
        const Vector2 projection = along / glm::dot(along, along);
        // Only pixels within Reach of the edge's bounds are visited, clipped to the grid; `high`
        // is exclusive.
        const Vector2Int low = glm::max(Vector2Int(glm::min(from, from + along)) - Reach, 0);
        const Vector2Int high = glm::min(Vector2Int(glm::max(from, from + along)) + Reach + 1, size);
        for (int y = low.y; y < high.y; ++y) {
            float* row = &squares[std::size_t(y) * size.x];
            const float dy = y - from.y;
            for (int x = low.x; x < high.x; ++x) {
                const float dx = x - from.x;
                // The nearest point of the edge, clamped to its ends. From (2,2) along (4,0),
                // pixel (7,3) gives t = 1.25, clamped to 1, hence offsets 1 and 1 and a square of
                // 2.
                const float t = std::min(std::max(dx * projection.x + dy * projection.y, 0.0f), 1.0f);
                const float offX = dx - along.x * t;
                const float offY = dy - along.y * t;
                row[x] = std::min(row[x], offX * offX + offY * offY);
            }
        }
    }
    return squares;
}

}  // namespace

DistanceField DistanceField::FromOutline(std::span<const Edge> edges) {
    if (edges.empty()) return {};
    Vector2 low = edges[0].from;
    Vector2 high = low;
    // Looking at `to` alone is enough for closed contours, where each start is also the end of
    // another edge.
    for (const Edge& edge : edges) {
        low = glm::min(low, edge.to);
        high = glm::max(high, edge.to);
    }
    DistanceField field;
    // Leaves a margin of Reach on every side for the falloff outside. Bounds of 1.2 to 5.5 in x
    // widen to 1 to 6, giving 5 + 2 * Reach columns.
    field.origin = Vector2Int(glm::floor(low)) - Reach;
    field.size = Vector2Int(glm::ceil(high)) + Reach - field.origin;

    const std::vector<float> squares = SquaredDistances(Silhouette(edges), field.origin, field.size);
    field.values.reserve(squares.size());
    std::vector<int> crossings(field.size.x);
    for (int y = 0; y < field.size.y; ++y) {
        const float line = field.origin.y + y + 0.5f;
        std::ranges::fill(crossings, 0);
        for (const Edge& edge : edges) {
            if (const int crossing = Crossing(edge, line)) {
                // Files the crossing under the first pixel whose centre is not left of it: 3.2 in
                // grid units goes to column 3, centred at 3.5, and 3.7 to column 4. The running
                // sum below then gives each pixel's winding in a single pass.
                crossings[static_cast<int>(std::floor(CrossingX(edge, line) - field.origin.x + 0.5f))] += crossing;
            }
        }
        int winding = 0;
        for (int x = 0; x < field.size.x; ++x) {
            winding += crossings[x];
            const float distance = std::sqrt(squares[y * field.size.x + x]) * (127.5f / Reach);
            // The border maps to 128, with higher values inside. As the distance is capped at
            // Reach, the sum stays between 0.5 and 255.5 and fits a byte once truncated.
            field.values.push_back(static_cast<uint8_t>(128 + (winding != 0 ? distance : -distance)));
        }
    }
    return field;
}

}  // namespace Inkvale
