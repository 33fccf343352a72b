#include "core/level/ILevelEnvironment.h"
#include "engine/scene/SceneObject.h"
#include "levels/controllers/ILevelControllerService.h"
#include "levels/environment/LevelProgress.h"
#include "pets/PetsFixture.h"
#include "pets/currency/CurrencyObjectsLevelController.h"

namespace Inkvale {
namespace {

using Coins = PetsFixture;

TEST_F(Coins, ACoinIsAnnouncedAndANewStrokeTakesItBack) {
    const auto gems = [] {
        return Game().LevelEnvironment()->Progress()->TotalCurrencyPerLevelEndWithoutBonus(CurrencyType::Premium);
    };
    const auto coins = [] {
        return Game().LevelControllerService()->CurrencyObjectsLevelController()->Objects().size();
    };
    Run("level Draw test_pets_coins\ndraw -45 -41 -40 0 -40 70\nwait 0.8");
    EXPECT_EQ(gems(), 2);
    EXPECT_EQ(coins(), 1u);
    EXPECT_TRUE(Shows("+2"));

    Run("draw -45 -41 -55 20\nwait 1");
    EXPECT_EQ(gems(), 0);
    EXPECT_EQ(coins(), 2u);
    EXPECT_FALSE(Shows("+2"));
}

}  // namespace
}  // namespace Inkvale
