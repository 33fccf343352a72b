/*
 * Checks that splitting an outline into convex pieces keeps its area: a gap between pieces would
 * make the sum too small and an overlap too large.
 */
#include <gtest/gtest.h>

#include "engine/physics/shapes/ConvexPartition.h"

namespace Inkvale {
namespace {

// Sums the cross products of neighbouring corners, which gives twice the signed area; dropping the
// sign makes the winding irrelevant. For a square of side 4 the sum is 32 and the area 16. No
// points give 0.
float Area(std::span<const Vector2> points) {
    float twice = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        const Vector2 a = points[i], b = points[(i + 1) % points.size()];
        twice += a.x * b.y - a.y * b.x;
    }
    return std::abs(twice) / 2;
}

// Corners alternate between radius 10 and the inner radius, so the count should be even. With an
// inner radius of 10 the result is a regular convex polygon.
std::vector<Vector2> Star(int corners, float innerRadius) {
    std::vector<Vector2> points;
    for (int i = 0; i < corners; ++i) {
        const float angle = glm::radians(360.0f * i / corners);
        points.push_back(Vector2(std::cos(angle), std::sin(angle)) * (i % 2 ? innerRadius : 10));
    }
    return points;
}

TEST(ConvexPartition, PiecesCoverTheOutlineExactlyOnce) {
    // The first outline runs clockwise and the second counterclockwise, with a point in the middle
    // of an edge, a doubled point and a repeated start. The points on one line and the empty
    // outline have no area, so their pieces must add up to zero.
    const std::vector<Vector2> outlines[] = {
        {{0, 0}, {0, 9}, {3, 9}, {3, 3}, {6, 3}, {6, 9}, {9, 9}, {9, 0}},
        {{0, 0}, {2, 0}, {4, 0}, {4, 0}, {4, 4}, {0, 4}, {0, 0}},
        {{0, 0}, {9, 0}, {9, 9}, {0, 9}, {0, 4}, {5, 4}, {5, 5}, {1, 5}, {1, 8}, {8, 8}, {8, 1}, {0, 1}},
        Star(14, 4),
        Star(24, 10),
        {{0, 0}, {1, 1}, {2, 2}},
        {},
    };
    for (const auto& outline : outlines) {
        std::vector<ConvexShape> pieces;
        PartitionIntoConvex(outline, pieces);
        float area = 0;
        for (const ConvexShape& piece : pieces) area += Area(piece.Points());
        EXPECT_NEAR(area, Area(outline), 0.01f) << outline.size() << " points";
    }
}

}  // namespace
}  // namespace Inkvale
