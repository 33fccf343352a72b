/*
 * Checks the plane geometry helpers with small figures whose results can be worked out by hand:
 * signed turns, angles, crossings of lines, and the bounds of a segment.
 */
#include <gtest/gtest.h>

#include "levels/geometry/MathSegment.h"
#include "levels/geometry/MathUtility.h"

namespace Inkvale {
namespace {

TEST(MathUtility, OnlyATrueLeftTurnIsCounterClockwise) {
    const struct {
        Vector2 next;
        float angle;
        bool isLeft;
    } turns[] = {
        {{2, 0}, 0, false}, {{0, 3}, 90, true}, {{0, -3}, -90, false}, {{-1, 0}, 180, false}, {{0, 0}, 0, false}};

    for (const auto& turn : turns) {
        // Starts at a value no case expects, so an angle left unwritten would show.
        float angle = -1;
        EXPECT_EQ(MathUtility::IsCounterClockwise({{-4, 0}, {0, 0}}, {{0, 0}, turn.next}, angle), turn.isLeft);
        EXPECT_FLOAT_EQ(angle, turn.angle);
    }
}

TEST(MathUtility, PositiveAnglesAddOneTurn) {
    EXPECT_FLOAT_EQ(MathUtility::PositiveAngle(Vector2(-1, 0)), 180);
    EXPECT_FLOAT_EQ(MathUtility::PositiveAngle(PointPair{{5, 5}, {5, 4}}), 270);
    // One turn is added, not as many as it takes: -400 + 360 is still negative.
    EXPECT_FLOAT_EQ(MathUtility::PositiveAngle(-400.0f), -40);
}

TEST(MathUtility, LinesCrossBeyondTheirPointsUnlessParallel) {
    Vector2 point;
    EXPECT_TRUE(MathUtility::IsRaysIntersect({{0, 1}, {1, 2}}, {{4, 0}, {4, 1}}, point));
    // The lines are y = x + 1 and x = 4, which meet outside both pairs of points.
    EXPECT_EQ(point, Vector2(4, 5));
    // Both pairs lie on y = x + 1, so coinciding lines count as parallel too, and the earlier
    // crossing is overwritten with zero.
    EXPECT_EQ(MathUtility::RaysIntersect({{0, 1}, {1, 2}}, {{2, 3}, {3, 4}}, point), IntersectState::Parallel);
    EXPECT_EQ(point, Vector2(0, 0));
}

TEST(MathSegment, EndsAtItsPointsInclusively) {
    const MathSegment segment({4, 4}, {0, 0});
    Vector2 point;
    // The line x = 4 touches the segment just at its end (4, 4); x = 5 would meet its extension at
    // (5, 5).
    EXPECT_EQ(segment.IntersectRay(MathRay({4, 0}, {4, 1}), point), IntersectState::Intersect);
    EXPECT_EQ(segment.IntersectRay(MathRay({5, 0}, {5, 1}), point), IntersectState::NonIntersect);
    EXPECT_TRUE(segment.IsPointLay({0, 0}));
    EXPECT_FALSE(segment.IsPointLay({5, 5}));
    // Lies within the segment's bounding box but off its line.
    EXPECT_FALSE(segment.IsPointLay({2, 3}));
}

}  // namespace
}  // namespace Inkvale
