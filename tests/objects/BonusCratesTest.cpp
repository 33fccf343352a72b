#include "objects/ObjectsTest.h"
#include "presentation/effects/EffectHandler.h"

namespace Inkvale {
namespace {

using BonusCrates = ObjectsTest;

TEST_F(BonusCrates, OnlyThosePiercedPayAndHammersPayAsCoins) {
    Play("bonus");
    Run("solve");
    EXPECT_EQ(Run("pref skulls_count").At("value"), 20.0 + 4 * 10);
    EXPECT_EQ(Run("pref currency_count_Premium").At("value"), 3.0);
}

TEST_F(BonusCrates, TakeNoTrailWithThemIntoThePool) {
    Play("bonus");
    const Ref<PhysicalLevelObject> crate = First("BonusCoins");
    driver->WaitUntil([&] { return crate->GetComponentInChildren<EffectHandler>() != nullptr; }, "its trail shows", 5);

    Play("props");
    EXPECT_TRUE(crate->GetComponentsInChildren<EffectHandler>(Inactive::Include).empty());
}

}  // namespace
}  // namespace Inkvale
