#include <gtest/gtest.h>

#include "foundation/program/TextureDetail.h"

namespace Inkvale {
namespace {

TEST(TextureDetailTest, EachHalvingOfTheHeightBelowTheArtsSkipsALevel) {
    // The art is drawn for a height of 2208.
    const struct {
        int height, skipped;
    } cases[] = {{2208, 0}, {1920, 0}, {1105, 0}, {1104, 1}, {960, 1}, {640, 1}, {552, 2}, {300, 2}, {276, 3}};
    for (const auto& [height, skipped] : cases) EXPECT_EQ(SkippedTextureLevels(height), skipped) << height;
}

}  // namespace
}  // namespace Inkvale
