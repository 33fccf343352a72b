#include <gtest/gtest.h>

#include "engine/render/Pixels.h"

namespace Inkvale {
namespace {

using Pixel = Pixels::Pixel;

TEST(PixelsTest, HalvedTakesTheRoundedMeanOfEachSquareOfFour) {
    const Pixel black(0), white(255), grey(10, 20, 30, 40), lighter(11, 21, 31, 41);
    const Pixels pixels{4, 2, {black, white, grey, grey, white, black, grey, lighter}};
    const Pixels half = pixels.Halved();
    ASSERT_EQ(half.width, 2);
    ASSERT_EQ(half.height, 1);
    EXPECT_EQ(half.At(0, 0), Pixel(128));
    EXPECT_EQ(half.At(1, 0), grey);
}

TEST(PixelsTest, HalvedRefusesAnOddSide) {
    EXPECT_THROW((Pixels{3, 2, std::vector<Pixel>(6)}.Halved()), std::invalid_argument);
    EXPECT_THROW((Pixels{2, 1, std::vector<Pixel>(2)}.Halved()), std::invalid_argument);
}

}  // namespace
}  // namespace Inkvale
