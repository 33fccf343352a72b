/*
 * Splits an outline into convex pieces by cutting them off one after another. `Ring` holds what
 * remains, counter-clockwise and without flat corners, which the turn tests depend on. Each cut
 * takes the longest convex run of corners and leaves its two ends as an edge of the remainder.
 * Cutting stops when no run of three is left.
 */
#include "engine/physics/shapes/ConvexPartition.h"

#include <algorithm>

namespace Inkvale {
namespace {

/// Twice the area under which three points count as lying on one line.
constexpr float FlatTurn = 1e-4f;

/// Positive for a left turn at `b`.
float Turn(Vector2 a, Vector2 b, Vector2 c) {
    // The cross product of both edges, twice the triangle's signed area: (0,0), (1,0), (1,1) gives
    // 1.
    return (b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x);
}

/// A counter-clockwise outline from which convex pieces are cut.
class Ring {
public:
    explicit Ring(std::span<const Vector2> outline) : points(outline.begin(), outline.end()) {
        float area = 0;
        // Sums a fan of triangles from the first point. A counter-clockwise unit square gives 1 +
        // 1 = 2, a clockwise one -2 and is reversed.
        for (size_t i = 1; i + 1 < points.size(); ++i) area += Turn(points[0], points[i], points[i + 1]);
        if (area < 0) std::ranges::reverse(points);
        DropFlatCorners();
    }

    /// Cuts off the convex run of corners that has the most points.
    std::optional<ConvexShape> CutPiece() {
        size_t bestStart = 0;
        size_t bestCount = 0;
        for (size_t start = 0; start < points.size(); ++start) {
            const size_t count = LongestRun(start);
            if (count > bestCount) std::tie(bestStart, bestCount) = std::pair(start, count);
        }
        // A run starts at two corners, so 2 means that not even a triangle fits.
        if (bestCount < 3) return std::nullopt;

        // Puts the run at the front, so that copying and erasing need not wrap around.
        std::rotate(points.begin(), points.begin() + bestStart, points.end());
        ConvexShape piece{.count = static_cast<int>(bestCount)};
        std::copy_n(points.begin(), bestCount, piece.points.begin());
        // Both ends stay: a run of 3 out of 5 corners removes one and leaves 4. If the run was the
        // whole ring, two points remain and the next cut finds nothing.
        points.erase(points.begin() + 1, points.begin() + bestCount - 1);
        DropFlatCorners();
        return piece;
    }

private:
    Vector2 At(size_t index) const { return points[index % points.size()]; }

    /// How many corners from `start` on form a convex polygon that holds no other corner.
    size_t LongestRun(size_t start) const {
        const size_t limit = std::min<size_t>(points.size(), ConvexShape::MaxPoints);
        size_t count = 2;
        for (; count < limit; ++count) {
            const Vector2 first = At(start), last = At(start + count - 1), next = At(start + count);
            // Adding `next` changes the corners at `last`, `next` and `first` only, so these three
            // are tested.
            const bool staysConvex = Turn(At(start + count - 2), last, next) > FlatTurn &&
                                     Turn(last, next, first) > FlatTurn && Turn(next, first, At(start + 1)) > FlatTurn;
            // The piece grows by just this triangle; the earlier ones were tested as they were
            // added.
            if (!staysConvex || HoldsCorner(first, last, next, start + count + 1, start + points.size())) break;
        }
        return count;
    }

    bool HoldsCorner(Vector2 a, Vector2 b, Vector2 c, size_t from, size_t to) const {
        for (size_t i = from; i < to; ++i) {
            const Vector2 point = At(i);
            // A corner on the triangle's border counts as held.
            if (Turn(a, b, point) >= 0 && Turn(b, c, point) >= 0 && Turn(c, a, point) >= 0) return true;
        }
        return false;
    }

    void DropFlatCorners() {
        for (size_t i = 0; points.size() >= 3 && i < points.size();) {
            if (std::abs(Turn(At(i + points.size() - 1), At(i), At(i + 1))) > FlatTurn) {
                ++i;
                continue;
            }
            points.erase(points.begin() + i);
            // Removing a corner changes the turns at its neighbours, so the scan begins again.
            i = 0;
        }
    }

    std::vector<Vector2> points;
};

}  // namespace

// Appends without clearing `pieces`. Each cut removes at least one corner, so the loop ends; an
// outline of fewer than three points adds nothing.
void PartitionIntoConvex(std::span<const Vector2> outline, std::vector<ConvexShape>& pieces) {
    Ring ring(outline);
    for (;;) {
        std::optional<ConvexShape> piece = ring.CutPiece();
        if (!piece) return;
        pieces.push_back(std::move(*piece));
    }
}

}  // namespace Inkvale
