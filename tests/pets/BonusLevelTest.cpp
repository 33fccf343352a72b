#include "core/settings/IngameData.h"
#include "core/utils/CommonUtility.h"
#include "levels/camera/IngameCamera.h"
#include "levels/controllers/ILevelControllerService.h"
#include "pets/PetsFixture.h"
#include "pets/bonus/BonusLevelController.h"
#include "pets/service/PetLevelSettings.h"

namespace Inkvale {
namespace {

using BonusLevel = PetsFixture;

TEST_F(BonusLevel, CratesSlowDownFreezeUnderTheFingerAndFallAfterTheShot) {
    Run("level Draw test_pets_bonus");
    const BonusLevelController& bonus = *Game().LevelControllerService()->BonusLevelController();
    Run("draw -45 -61 10 -50");
    EXPECT_EQ(Run("state").At("level").At("projectiles").AsArray().size(), 0u) << "no stroke before the slow-down";

    driver->WaitUntil([&] { return bonus.CustomTimeScale() < 0.5f; }, "no slow-down");
    Run("touch down 77 740\ntouch move 300 740\nwait 10");
    EXPECT_EQ(bonus.CustomTimeScale(), 0);
    EXPECT_EQ(bonus.CurrentStageIndex(), 0);

    Run("touch up 300 740\nwait 4");
    EXPECT_EQ(bonus.CurrentStageIndex(), 1);
    EXPECT_EQ(Balances().GetEarnedCurrency(CurrencyType::Simple), 0);
}

TEST_F(BonusLevel, LeftAloneItStillEndsAndGivesItsPetWhoseLessonFollows) {
    TutorialManager::CompleteTutorial(TutorialType::DrawBonus);
    Run("level Draw test_pets_bonus\nuntil screen Result\nwait 5\npress NextButton\nuntil screen MainMenu");
    EXPECT_TRUE(Shops().PetSkins()->IsBought(PetSkinType::SmallDragon));
    EXPECT_EQ(Charge().CurrentPetSkinType(), PetSkinType::SmallDragon);
    EXPECT_EQ(Charge().CurrentChargePointsCount(), 5);
    EXPECT_TRUE(CanPress("PetTapZone"));

    Run("press PlayButton\nuntil screen PetsChargeTutorial");
    // Quitting in the middle of the lesson leaves it due, and nothing locked.
    BootMenu();
    Run("press PlayButton\nuntil screen PetsChargeTutorial\nadvance 1");
}

TEST_F(BonusLevel, AWonPetStandsInViewBesideAShooterAtTheEdge) {
    BootMenu("--size 432x960");
    TutorialManager::CompleteTutorial(TutorialManager::DrawTutorialType());
    Run("level Draw draw_0_bonus\nsolve");
    const Json pets = Run("state").At("level").At("pets");
    ASSERT_EQ(pets.AsArray().size(), 1u);
    const Vector2 pet(pets.AsArray()[0].At("x").AsFloat(), pets.AsArray()[0].At("y").AsFloat());
    const Rect view = CommonUtility::CalculateGameZoneRect(IngameCamera::Instance()->GetCamera(), 1);
    EXPECT_TRUE(IngameData::Settings().pets.levelSettings->FindData(PetSkinType::PartyCat).FitsIn(view, pet))
        << pet.x << " in " << view.x << ".." << view.XMax();
}

}  // namespace
}  // namespace Inkvale
