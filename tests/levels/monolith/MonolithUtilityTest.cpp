/*
 * Checks the geometry that turns a wall's outline into an inner outline, collider points and
 * corner sprites. The winding decides the result: on a clockwise outline a positive offset goes
 * inwards and the corners are outer. The functions on bare points run as plain tests, while the
 * corner test boots the game first.
 */
#include "app/GameTest.h"
#include "engine/render/Sprite.h"
#include "levels/monolith/CornerInfo.h"
#include "levels/monolith/MonolithUtility.h"
#include "levels/monolith/PointData.h"

namespace Inkvale {
namespace {

using Points = std::vector<Vector2>;

const Points ClockwiseSquare{{0, 20}, {20, 20}, {20, 0}, {0, 0}};

TEST(MonolithUtility, MovesAClockwiseOutlineInwards) {
    const Points inner = MonolithUtility::MakePointsOffset(ClockwiseSquare, 2);
    const Points expected{{2, 18}, {18, 18}, {18, 2}, {2, 2}};
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_LT(glm::distance(inner[i], expected[i]), 1e-3f) << i;
}

TEST(MonolithUtility, KeepsAPointInLineOnASlopeBesideItsSource) {
    for (float slope = 0.1f; slope < 3; slope += 0.07f) {
        // Rounding can leave the middle point slightly off the line, and intersecting two nearly
        // parallel offset edges could then throw it far away.
        const auto at = [slope](float x) { return Vector2(x, 31.7f + x * slope); };
        const Points outline{at(-83.3f), at(7.9f), at(91.1f), {91.1f, -400}, {-83.3f, -400}};
        EXPECT_NEAR(glm::distance(MonolithUtility::MakePointsOffset(outline, 3.6f)[1], outline[1]), 3.6f, 0.01f)
            << slope;
    }
}

TEST(MonolithUtility, DropsRepeatedIndicesAndCrowdedColliderPoints) {
    // The second entry with index 0 goes although its position differs, and index 1 stays although
    // its position repeats.
    EXPECT_EQ(MonolithUtility::GetUniquePoints({{0, {1, 1, 0}}, {1, {1, 1, 0}}, {0, {9, 9, 0}}}),
              (Points{{1, 1}, {1, 1}}));
    // The result is a closed loop that ends on its first point again, but an empty input gains no
    // such point.
    EXPECT_EQ(MonolithUtility::VerifyPoints({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {9, 0}}, true),
              (Points{{0, 0}, {9, 0}, {0, 0}}));
    EXPECT_TRUE(MonolithUtility::VerifyPoints({}, true).empty());
}

TEST(MonolithUtility, SnapsOnlyTheTurnsThatHaveArt) {
    // Being near 60 is not enough: 63.4 snaps while 62, which is closer, does not. The sign is
    // dropped, so -26.5 gives 30.
    const std::pair<float, std::optional<float>> cases[] = {
        {63.4f, 60}, {-26.5f, 30}, {116.6f, 120}, {62, {}}, {0, {}}};
    for (const auto& [turn, snapped] : cases) EXPECT_EQ(MonolithUtility::RoundAngle(turn), snapped) << turn;
}

using MonolithCorners = GameTest;

TEST_F(MonolithCorners, AreOuterOnAClockwiseOutlineAndInnerOtherwise) {
    Boot();
    const std::vector<CornerInfo> outer = MonolithUtility::GetCorners(ClockwiseSquare, ClockwiseSquare, 2);
    ASSERT_EQ(outer.size(), 4u);
    EXPECT_EQ(outer[1].formType, CornerFormType::Outer);
    EXPECT_FLOAT_EQ(outer[1].Rotation(), -90);
    EXPECT_LT(glm::distance(outer[1].Position(), Vector2(20, 20) + outer[1].cornerSprite->Size() / 2.0f), 1e-3f);

    const Points reversed(ClockwiseSquare.rbegin(), ClockwiseSquare.rend());
    // Index 2 of the reversed outline is (20, 20) again, so the same corner is compared under both
    // windings.
    const CornerInfo inner = MonolithUtility::GetCorners(reversed, reversed, 2).at(2);
    EXPECT_EQ(inner.formType, CornerFormType::Inner);
    EXPECT_FLOAT_EQ(inner.Rotation(), 90);
}

}  // namespace
}  // namespace Inkvale
