/*
 * Wins a level with a pet in play, gathers the effects under the level's screen that are out of
 * their pool at that moment, and checks after a wait that the screen is no longer active and each
 * of them is back.
 */
#include <vector>

#include "engine/base/Ref.h"
#include "pets/PetsFixture.h"
#include "presentation/effects/EffectHandler.h"
#include "ui/level/ingame/IngameScreen.h"

namespace Inkvale {
namespace {

using SoulTrails = PetsFixture;

TEST_F(SoulTrails, SoulsStillFlyingWhenTheLevelIsWonAreBackInTheirPoolAfterIt) {
    TutorialManager::CompleteTutorial(TutorialType::PetChargePoints);
    TutorialManager::CompleteTutorial(TutorialType::PetInvoke);
    GivePet(PetSkinType::PartyCat, 9);
    Run("level Draw test_pets_coins\nsolve");
    const auto screen = Screens().LoadedScreen<IngameScreen>(ScreenType::Ingame);
    ASSERT_TRUE(screen);
    std::vector<Ref<EffectHandler>> souls;
    for (const Ref<EffectHandler>& effect : screen->GetComponentsInChildren<EffectHandler>()) {
        if (!effect->InPool()) souls.push_back(effect);
    }
    // With an empty list the last loop would pass without checking anything.
    EXPECT_FALSE(souls.empty()) << "the souls are on their way at the win";
    Run("wait 5");
    EXPECT_FALSE(Screens().IsScreenActive(ScreenType::Ingame));
    for (const Ref<EffectHandler>& soul : souls) EXPECT_TRUE(soul->InPool());
}

}  // namespace
}  // namespace Inkvale
