/*
 * Checks path lengths from a small table, measuring each path both open and cycled.
 */
#include <gtest/gtest.h>

#include "levels/model/LevelObjectMoveSettings.h"

namespace Inkvale {
namespace {

// The z of {3, 4, 9} is left out, which gives 5. The last path is 3 + 4 = 7 when open, and the 5
// back to its start make 12.
TEST(LevelObjectMoveSettings, DistanceIsInThePlaneAndIncludesTheWayBackOfACycle) {
    const struct {
        std::vector<Vector3> path;
        float open, cycled;
    } cases[] = {
        {{}, 0, 0}, {{{1, 2, 3}}, 0, 0}, {{{0, 0, 0}, {3, 4, 9}}, 5, 10}, {{{0, 0, 0}, {3, 0, 0}, {3, 4, 0}}, 7, 12}};
    for (const auto& row : cases) {
        EXPECT_FLOAT_EQ((LevelObjectMoveSettings{.path = row.path}.TotalPathDistance()), row.open);
        EXPECT_FLOAT_EQ((LevelObjectMoveSettings{.path = row.path, .isCycled = true}.TotalPathDistance()), row.cycled);
    }
}

}  // namespace
}  // namespace Inkvale
