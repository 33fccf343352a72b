#include "objects/ObjectsTest.h"

namespace Inkvale {
namespace {

using BonusCrates = ObjectsTest;

TEST_F(BonusCrates, OnlyThosePiercedPayAndHammersPayAsCoins) {
    Play("bonus");
    Run("solve");
    EXPECT_EQ(Run("pref skulls_count").At("value"), 20.0 + 4 * 10);
    EXPECT_EQ(Run("pref currency_count_Premium").At("value"), 3.0);
}

}  // namespace
}  // namespace Inkvale
