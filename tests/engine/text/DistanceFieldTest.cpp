/*
 * Builds a distance field from box outlines and checks the signed distance at single pixels:
 * positive inside the ink, negative outside it and in the hole.
 */
#include <gtest/gtest.h>

#include "engine/text/font/DistanceField.h"

namespace Inkvale {
namespace {

TEST(DistanceField, MeasuresToTheSilhouetteOfOverlappingStrokesAndToHoles) {
    std::vector<DistanceField::Edge> edges;
    const auto addBox = [&](Vector2 a, Vector2 c) {
        const Vector2 b(c.x, a.y), d(a.x, c.y);
        edges.insert(edges.end(), {{a, b}, {b, c}, {c, d}, {d, a}});
    };
    addBox({0, 0}, {30, 20});
    addBox({20, 5}, {80, 15});
    // Corners given from right to left reverse the winding, which makes this box a hole.
    addBox({76, 7}, {70, 13});
    const DistanceField field = DistanceField::FromOutline(edges);
    const auto depthAt = [&](int x, int y) {
        const int value = field.values.at((y - field.origin.y) * field.size.x + x - field.origin.x);
        // 127.5 is the silhouette itself; 0 and 255 lie Reach units to either side.
        return (value - 127.5f) / 127.5f * DistanceField::Reach;
    };
    EXPECT_NEAR(depthAt(-4, 10), -3.5, 0.1);
    EXPECT_NEAR(depthAt(2, 10), 2.5, 0.1);
    // The pixel's centre (19.5, 9.5) is 0.5 from the buried edge at x = 20, but 9.5 from the outer
    // edge at y = 0.
    EXPECT_NEAR(depthAt(19, 9), 9.5, 0.1) << "beside an edge buried in the other stroke";
    EXPECT_NEAR(depthAt(30, 9), 4.5, 0.1) << "where the strokes meet";
    EXPECT_NEAR(depthAt(71, 9), -1.5, 0.1) << "in the hole";
}

}  // namespace
}  // namespace Inkvale
