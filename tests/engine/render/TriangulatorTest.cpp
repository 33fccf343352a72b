/*
 * Triangulates outlines and compares the summed triangle areas with the known area of each,
 * covering empty, collinear, repeated-point and concave input. One Triangulator serves all cases,
 * so nothing may carry over between calls.
 */
#include <gtest/gtest.h>

#include "engine/base/Math.h"
#include "engine/render/shapes/Triangulator.h"

namespace Inkvale {
namespace {

TEST(TriangulatorTest, CoversExactlyThePolygonInEitherWinding) {
    // The comb's area is a 5 x 1 base plus three 1 x 2 teeth: 5 + 6 = 11.
    const std::pair<std::vector<Vector2>, float> cases[] = {
        {{}, 0},
        {{{0, 0}, {1, 1}, {2, 2}}, 0},
        {{{0, 0}, {1, 0}, {2, 0}, {2, 2}, {2, 2}, {0, 2}}, 4},
        {{{0, 0}, {5, 0}, {5, 3}, {4, 3}, {4, 1}, {3, 1}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}}, 11},
        {{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, 3},
    };
    Triangulator triangulator;
    for (auto [outline, area] : cases) {
        for (int winding = 0; winding < 2; ++winding) {
            // The loop owns a copy, so the second pass restores the listed order.
            std::ranges::reverse(outline);
            const auto indices = triangulator.Triangulate(outline);
            float covered = 0;
            for (size_t i = 0; i < indices.size(); i += 3) {
                const Vector2 a = outline[indices[i]];
                covered += std::abs(Cross(outline[indices[i + 1]] - a, outline[indices[i + 2]] - a)) / 2;
            }
            EXPECT_FLOAT_EQ(covered, area);
        }
    }
}

}  // namespace
}  // namespace Inkvale
