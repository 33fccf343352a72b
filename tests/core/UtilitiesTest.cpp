/*
 * Checks the small helpers for number and text formatting, plane geometry, random picks and value
 * animations, mostly at inputs where a simple version would go wrong. The random checks draw many
 * times and allow a margin of several standard deviations, so that chance alone hardly ever fails
 * them.
 */
#include "core/animation/ValueAnimation.h"
#include "core/keys/SoundGroupKeys.h"
#include "core/utils/CommonUtility.h"
#include "core/utils/FloatExtension.h"
#include "core/utils/RandomExtentions.h"
#include "core/utils/StringExtensions.h"
#include "support/EngineTest.h"

namespace Inkvale {
namespace {

using UtilitiesTest = EngineTest;

TEST_F(UtilitiesTest, ShortNumbers) {
    // The unit is chosen before rounding, so 999.6 gives 1000 without a K. The flag limits the
    // digits in all: 12340 becomes 12.3K instead of 12.34K.
    const std::tuple<float, bool, const char*> cases[] = {
        {999, false, "999"},      {999.6f, false, "1000"}, {1000, false, "1K"},    {1234, true, "1.23K"},
        {12340, false, "12.34K"}, {12340, true, "12.3K"},  {123456, true, "123K"}, {2.5e15f, false, "2.5aa"}};
    for (const auto& [value, isThreeDigits, text] : cases)
        EXPECT_EQ(FloatExtension::ToShortFormat(value, isThreeDigits), text);
}

TEST_F(UtilitiesTest, SafeFormattingFillsWhatItCan) {
    // A place is left as written if its argument is missing, it carries a format, its index is too
    // large or its brace is never closed.
    EXPECT_EQ(StringExtensions::SafeStringFormat("{0}+{0} {1} {0:D2} {99999999999} {", {7}),
              "7+7 {1} {0:D2} {99999999999} {");
    // The hours are a total, 24 + 2, and stand beside the day rather than leaving it out.
    EXPECT_EQ(CommonUtility::ToTotalDDHHMM(TimeSpan(1, 2, 3, 0), "{0} {1} {2}"), "1 26 3");
    EXPECT_EQ(CommonUtility::ToTotalMMSS(TimeSpan::FromSeconds(-5), "{0}:{1:D2}"), "0:00");
    EXPECT_EQ(CommonUtility::FirstElementIndex("items[7].parts[x]", -1), 7);
    // An index that is not a number gives the fallback, but a name with no brackets at all gives
    // 0.
    EXPECT_EQ(CommonUtility::LastElementIndex("items[7].parts[x]", -1), -1);
    EXPECT_EQ(CommonUtility::LastElementIndex("items", -1), 0);
}

TEST_F(UtilitiesTest, GeometryAtItsEdges) {
    const Rect square{0, 0, 10, 10};
    // The centre is equally far from all four sides; this pins down which one wins the tie.
    EXPECT_EQ(CommonUtility::NearestPointOnRect(square, {5, 5, 0}), Vector3(5, 0, 0));
    // The line crosses the square at x = 10 and at x = 0, and the crossing nearer its first point
    // is the answer. A line wholly inside meets no side and has none.
    EXPECT_EQ(CommonUtility::LineRectIntersection({20, 5, 0}, {-20, 5, 0}, square), Vector3(10, 5, 0));
    EXPECT_EQ(CommonUtility::LineRectIntersection({2, 5, 0}, {8, 5, 0}, square), std::nullopt);
    EXPECT_EQ(CommonUtility::LineSegmentsIntersection({0, 0}, {1, 1}, {1, 1}, {2, 0}), Vector2(1, 1));
    // The range from 350 to 20 runs through 0, so 10 lies in it and 30 does not.
    EXPECT_TRUE(CommonUtility::IsAngleBetweenAngles(10, 350, 20));
    EXPECT_FALSE(CommonUtility::IsAngleBetweenAngles(30, 350, 20));
    // Adding 360 to so small a negative number rounds to 360 itself in a float, which must still
    // come out as 0.
    EXPECT_EQ(CommonUtility::NormalizeAngle(-1e-7f), 0.0f);
    // The smaller root comes first even with a negative leading factor. With a factor of 0 the
    // equation is linear, and its one root is given twice.
    EXPECT_EQ(CommonUtility::SolveQuadraticEquation(-1, 0, 4), std::pair(-2.0f, 2.0f));
    EXPECT_EQ(CommonUtility::SolveQuadraticEquation(0, 2, -4), std::pair(2.0f, 2.0f));
    EXPECT_EQ(CommonUtility::SolveQuadraticEquation(1, 0, 1), std::nullopt);
}

TEST_F(UtilitiesTest, TheWeightedPickDrawsAnewForEachEntry) {
    constexpr int picks = 36000;
    std::array<int, 3> counts{};
    for (int i = 0; i < picks; ++i) ++counts.at(RandomExtentions::RandomWeight(std::vector{0, 0, 5}));
    // The counts fit a fresh draw from 0 to 5 for each entry, where a weight of 0 still wins on a
    // 0. The first entry gets 1/6, or 6000; the second gets 5/6 × 1/6, or 5000.
    EXPECT_NEAR(counts[0], picks / 6, 300);
    EXPECT_NEAR(counts[1], picks * 5 / 36, 300);
}

TEST_F(UtilitiesTest, GaussianNumbersAreStandardNormalAndAlwaysFinite) {
    constexpr int draws = 100000;
    double sum = 0;
    double squares = 0;
    int beyondTwo = 0;
    for (int i = 0; i < draws; ++i) {
        const double value = RandomExtentions::RandomGauss();
        ASSERT_TRUE(std::isfinite(value)) << i;
        sum += value;
        squares += value * value;
        if (std::abs(value) > 2) ++beyondTwo;
    }
    EXPECT_NEAR(sum / draws, 0.0, 0.02);
    EXPECT_NEAR(squares / draws, 1.0, 0.03);
    // About 4.55 percent of a normal distribution lies more than two deviations from the mean,
    // here 4550 draws. This catches a wrong shape that has the right mean and variance.
    EXPECT_NEAR(beyondTwo, draws * 0.0455, 300);
    EXPECT_NEAR(RandomExtentions::RandomGauss(10, 0.001f), 10.0, 0.01);
}

TEST_F(UtilitiesTest, ASoundGroupNeverRepeatsItselfAndUsesAllItsKeys) {
    std::vector<std::string> keys(200);
    std::ranges::generate(keys, SoundGroupKeys::RandomHitKey);
    // No two neighbours are equal, and 200 draws leave practically no chance of missing one of the
    // eight keys.
    EXPECT_EQ(std::ranges::adjacent_find(keys), keys.end());
    EXPECT_EQ(std::set(keys.begin(), keys.end()).size(), 8);
    // The boss music is the opposite case: asking again must give the same key.
    EXPECT_EQ(SoundGroupKeys::RandomBossLevelMusicKey(), SoundGroupKeys::RandomBossLevelMusicKey());
}

TEST_F(UtilitiesTest, AnAnimationKeepsTheValuesItWasStartedWith) {
    VectorAnimation animation;
    animation.duration = 1.0f;
    animation.delay = 0.5f;
    animation.endValue = {10, 0, 0};
    // Starts at -1, a value the animation does not write, so the first check can tell that the
    // delay wrote nothing.
    const auto x = std::make_shared<float>(-1.0f);
    animation.Play([x](Vector3 value) { *x = value.x; }, this, nullptr, true);
    animation.SetupEndValue({99, 0, 0});

    RunSeconds(0.4);
    EXPECT_EQ(*x, -1.0f);
    RunSeconds(0.6);
    // One second in, the delay has used half and the animation is halfway to 10. Had the later end
    // value of 99 counted, this would be near 49.5.
    EXPECT_NEAR(*x, 5.0f, 0.3f);
}

}  // namespace
}  // namespace Inkvale
