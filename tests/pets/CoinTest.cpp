/*
 * Follows a coin from the touch that collects it to the balance. While the level is undecided the
 * gems stand in the level's own total, which a new stroke can take back; after the win they go
 * straight to the player's balance. The second test runs the same touch twice, once with the game
 * killed after it and once played on to the menu.
 */
#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "core/level/ILevelEnvironment.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "levels/controllers/ILevelControllerService.h"
#include "levels/controllers/LevelTargetController.h"
#include "levels/environment/LevelProgress.h"
#include "pets/PetsFixture.h"
#include "pets/currency/CurrencyLevelObject.h"
#include "pets/currency/CurrencyObjectsLevelController.h"
#include "shooting/shooter/Shooter.h"

namespace Inkvale {
namespace {

using Coins = PetsFixture;

TEST_F(Coins, ACoinIsAnnouncedAndANewStrokeTakesItBack) {
    // This is the running total of the level, not the player's balance, so it can fall again.
    const auto gems = [] {
        return Game().LevelEnvironment()->Progress()->TotalCurrencyPerLevelEndWithoutBonus(CurrencyType::Premium);
    };
    const auto coins = [] {
        return Game().LevelControllerService()->CurrencyObjectsLevelController()->Objects().size();
    };
    // The level holds two coins. This stroke collects the one worth 2 gems, which leaves one
    // lying.
    Run("level Draw test_pets_coins\ndraw -45 -41 -40 0 -40 70\nwait 0.8");
    EXPECT_EQ(gems(), 2);
    EXPECT_EQ(coins(), 1u);
    EXPECT_TRUE(Shows("+2"));

    // The second stroke takes another path and misses both coins: the total goes from 2 back to 0
    // and the count from 1 back to 2.
    Run("draw -45 -41 -55 20\nwait 1");
    EXPECT_EQ(gems(), 0);
    EXPECT_EQ(coins(), 2u);
    EXPECT_FALSE(Shows("+2"));
}

// Without a called pet a coin stays where it lies after the win, and a figure can still collect it there: it is paid as
// it is touched, in a commit of its own, and once, whether the game is killed then or played on to the menu.
TEST_F(Coins, ACoinTouchedAfterTheWinIsPaidAsItIsTouchedAndOnce) {
    for (const bool isKilled : {true, false}) {
        SCOPED_TRACE(isKilled ? "killed" : "played on");
        Run("level Draw test_pets_coins\nsolve");
        // Read anew in each pass, since the gems paid in the first pass are still in the balance
        // in the second.
        const float gems = Balances().GetEarnedCurrency(CurrencyType::Premium);
        const auto& coins = Game().LevelControllerService()->CurrencyObjectsLevelController()->Objects();
        const auto gemCoin = std::ranges::find(coins, CurrencyType::Premium, &CurrencyLevelObject::GetCurrencyType);
        ASSERT_NE(gemCoin, coins.end()) << "the gems that only the pet brings in lie where they were";
        // Called between the win and the touch, so that the grants looked at below begin here and
        // not with the win.
        Events();
        // The coin is brought to the figure instead of the figure to the coin, and the short wait
        // lets the two meet.
        const Shooter& figure = *Game().LevelControllerService()->Target()->GetShooters().front();
        (*gemCoin)->transform->SetPosition(Vector3(figure.CurrentPosition(), 0));
        Run("wait 0.2");
        std::vector<std::string> gemGrants;
        std::ranges::copy_if(Grants(), std::back_inserter(gemGrants),
                             [](const std::string& grant) { return grant.starts_with("Premium "); });
        // Asserted before front() is used, and exact: two entries would mean that the touch was
        // paid twice.
        ASSERT_EQ(gemGrants.size(), 1u);
        EXPECT_TRUE(gemGrants.front().starts_with("Premium level_end:Draw:")) << gemGrants.front();
        EXPECT_TRUE(gemGrants.front().ends_with(":collected:1")) << gemGrants.front();
        EXPECT_TRUE(Shows("+2"));
        EXPECT_EQ(Balances().GetEarnedCurrency(CurrencyType::Premium), gems + 2);

        if (isKilled) {
            Kill();
            BootMenu("--ads finish");
        } else {
            Run("until screen Result\nwait 2\npress NextButton\nuntil screen MainMenu\nwait 1");
        }
        // Both branches end in the menu, so one check covers a payment lost in the kill as well as
        // one repeated at the level's end.
        EXPECT_EQ(Balances().GetEarnedCurrency(CurrencyType::Premium), gems + 2);
    }
}

}  // namespace
}  // namespace Inkvale
