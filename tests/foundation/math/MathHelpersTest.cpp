/*
 * Checks the polynomial solvers, the curve and the vector and rectangle helpers against values
 * that can be worked out by hand, with most of the weight on repeated roots, zero length and odd
 * input.
 */
#include <gmock/gmock.h>

#include "foundation/math/Bezier.h"
#include "foundation/math/CubicFunction.h"
#include "foundation/math/QuadraticFunction.h"
#include "foundation/math/RectExtension.h"
#include "foundation/math/Vector2i.h"
#include "foundation/math/VectorExtension.h"

namespace Inkvale {
namespace {

using Floats = std::vector<float>;

// Compares pair by pair, so the count and the order of the roots matter too; Sorted is for results
// whose order is not part of the check.
auto Near(const Floats& roots) {
    return testing::Pointwise(testing::FloatNear(2e-3f), roots);
}

Floats Sorted(Floats values) {
    std::ranges::sort(values);
    return values;
}

TEST(CubicFunction, FindsEachDistinctRealRoot) {
    // This is 2(x - 1)(x - 2)(x - 3). The third case, (x - 2)(x + 1)², has -1 as a double root,
    // which is listed once.
    EXPECT_THAT(CubicFunction::Solutions(2, -12, 22, -12), Near({1, 3, 2}));
    EXPECT_THAT(CubicFunction::Solutions(1, 0, 0, -8), Near({2}));
    EXPECT_THAT(CubicFunction::Solutions(1, 0, -3, -2), Near({2, -1}));
    EXPECT_THAT(CubicFunction::Solutions(1, 0, -3, 2), Near({-2, 1}));
}

TEST(QuadraticFunction, SolvesGeneralSymmetricAndShiftedQuartics) {
    EXPECT_THAT(Sorted(QuadraticFunction::Solutions(1, -11, 41, -61, 30)), Near({1, 2, 3, 5}));
    // Without odd powers this is (x² - 1)(x² - 4). The next case becomes such a quartic when
    // shifted by 2.5, with roots at ±0.5 and ±1.5.
    EXPECT_THAT(QuadraticFunction::Solutions(1, 0, -5, 0, 4), Near({2, -2, 1, -1}));
    EXPECT_THAT(Sorted(QuadraticFunction::Solutions(1, -10, 35, -50, 24)), Near({1, 2, 3, 4}));
}

TEST(Bezier, ACurveBendsToTheRightAndSurvivesHavingNoLength) {
    // Two segments give two points, as the start is left out.
    EXPECT_THAT(Bezier::GetQuadraticCurve({0, 0, 0}, {2, 0, 0}, 1.0f, 2),
                testing::ElementsAre(Vector3(1, -0.5f, 0), Vector3(2, 0, 0)));
    // Equal ends give no direction to bend away from.
    EXPECT_THAT(Bezier::GetQuadraticCurve({1, 1, 0}, {1, 1, 0}, 1.0f, 2), testing::Each(Vector3(1, 1, 0)));
}

TEST(MathHelpers, KeepTheirEdgeRules) {
    EXPECT_EQ(NumericExtension::Clamp(5, 10, 0), 10);
    // Digits are cut off towards zero; rounding would give -2.6.
    EXPECT_FLOAT_EQ(NumericExtension::Cut(-2.567f, 1), -2.5f);
    EXPECT_EQ(VectorExtension::Clamp(Vector3(-1, 5, 0.5f), 0, 1), Vector3(0, 1, 0.5f));
    // A difference equal to the tolerance counts as different.
    EXPECT_FALSE(VectorExtension::CompareTo(Vector2(0, 0), Vector2(0.5f, 0), 0.5f));
    // The rectangle grows about its centre, (2, 1).
    EXPECT_EQ(RectExtension::ScaleSizeBy(Rect{0, 0, 4, 2}, 2), (Rect{-2, -1, 8, 4}));
    EXPECT_EQ(Vector2i::Parse(Vector2i{3, -4}.ToString()), (Vector2i{3, -4}));
    // An unreadable part becomes 0, but a wrong number of parts gives zero for the whole.
    EXPECT_EQ(Vector2i::Parse("x 7"), (Vector2i{0, 7}));
    EXPECT_EQ(Vector2i::Parse("1 2 3"), Vector2i::zero);
}

}  // namespace
}  // namespace Inkvale
