/*
 * Plays bonus levels by script commands and finger strokes, and reads the outcome from the time
 * scale, the stage index, the balance and the grants. Strokes follow the time scale: a test waits
 * for it to fall, draws while it stands at zero, lifts the finger and waits for the stage to move
 * on. Another test sends no touch at all and follows the level to its pet, and the last one checks
 * where a won pet stands.
 */
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "core/level/ILevelEnvironment.h"
#include "core/settings/IngameData.h"
#include "core/utils/CommonUtility.h"
#include "drive/Driver.h"
#include "drive/Finger.h"
#include "drive/LevelWatcher.h"
#include "engine/assets/Assets.h"
#include "levels/camera/IngameCamera.h"
#include "levels/controllers/ILevelControllerService.h"
#include "levels/data/LevelSolution.h"
#include "levels/environment/LevelProgress.h"
#include "pets/PetsFixture.h"
#include "pets/bonus/BonusLevelController.h"
#include "pets/bonus/BonusLevelSettings.h"
#include "pets/service/PetLevelSettings.h"

namespace Inkvale {
namespace {

using BonusLevel = PetsFixture;

TEST_F(BonusLevel, CratesSlowDownFreezeUnderTheFingerAndFallAfterTheShot) {
    Run("level Draw test_pets_bonus");
    const BonusLevelController& bonus = *Game().LevelControllerService()->BonusLevelController();
    Run("draw -45 -61 10 -50");
    EXPECT_EQ(Run("state").At("level").At("projectiles").AsArray().size(), 0u) << "no stroke before the slow-down";

    // Any scale under one half counts as slowed here; the next test waits for the exact minimum of
    // the settings instead.
    driver->WaitUntil([&] { return bonus.CustomTimeScale() < 0.5f; }, "no slow-down");
    // The finger stays down through the ten seconds, so the stage index still at 0 shows that the
    // freeze lasts as long as the touch does.
    Run("touch down 77 740\ntouch move 300 740\nwait 10");
    EXPECT_EQ(bonus.CustomTimeScale(), 0);
    EXPECT_EQ(bonus.CurrentStageIndex(), 0);

    // Lifting the finger where it stopped ends the stroke without adding to it. The stage then
    // moves from 0 to 1, though this shot pays nothing.
    Run("touch up 300 740\nwait 4");
    EXPECT_EQ(bonus.CurrentStageIndex(), 1);
    EXPECT_EQ(Balances().GetEarnedCurrency(CurrencyType::Simple), 0);
}

TEST_F(BonusLevel, ThreeWavesEachSlowFreezeUnderTheLinePayWhatItCrossesAndFallAway) {
    TutorialManager::CompleteTutorial(TutorialType::DrawBonus);
    Run("level Draw draw_1_bonus");
    const BonusLevelController& bonus = *Game().LevelControllerService()->BonusLevelController();
    const float slowest = IngameData::Settings().bonusLevelSettings->minTimeScale;
    // A crate pays the balance as the arrow crosses it.
    const auto balance = [] { return Balances().GetEarnedCurrency(CurrencyType::Simple); };
    Events();

    // The strokes come from the level's stored solution. Its stage is dereferenced unchecked, so
    // each step of that solution must name one.
    for (const LevelSolution::Step& step :
         Assets::Require<LevelSolution>(LevelSolution::PathOf("draw_1_bonus")).steps) {
        const int stage = *step.stage;
        // All three conditions are needed: the index rules out the slow-down of the wave before,
        // the scale shows that this wave has slowed fully, and a finger put down before touches
        // are taken would draw nothing.
        driver->WaitUntil(
            [&] {
                return bonus.CurrentStageIndex() == stage && Approximately(bonus.CustomTimeScale(), slowest) &&
                       LevelWatcher::TakesTouches();
            },
            "the wave did not slow down");
        // Read before the finger goes down, so that the same figure serves twice: unchanged while
        // the line is held, exceeded once the arrow has flown.
        const float before = balance();
        std::vector<Vector2> points;
        for (const Vector2& point : step.draw) points.push_back(Finger::FromWorld(point));
        // The first point is pressed and the rest are glided to, hence the loop from 1. A step
        // needs at least one point, as front() has no meaning on an empty list.
        driver->finger.Down(points.front());
        for (std::size_t i = 1; i < points.size(); ++i) driver->finger.Glide(points[i]);
        Run("wait 1");
        EXPECT_EQ(bonus.CustomTimeScale(), 0) << "frozen under the line of stage " << stage;
        EXPECT_EQ(balance(), before) << "nothing is paid before the arrow flies";

        driver->finger.Up(points.back());
        // The last wave has no later stage to move to, so the result screen ends the wait in its
        // place.
        driver->WaitUntil(
            [&] { return bonus.CurrentStageIndex() > stage || Screens().IsScreenActive(ScreenType::Result); },
            "the wave did not fall away");
        EXPECT_GT(balance(), before) << "stage " << stage << " paid nothing";
    }

    // Each crate is a claim of its own, named by this play of the level and its place in it.
    const std::vector<std::string> grants = Grants();
    EXPECT_FALSE(grants.empty());
    for (const std::string& grant : grants) EXPECT_NE(grant.find(" bonus_level:"), std::string::npos) << grant;
    // A set drops repeated names, so equal sizes mean that no claim was granted twice.
    EXPECT_EQ(std::set(grants.begin(), grants.end()).size(), grants.size()) << testing::PrintToString(grants);

    // What the crates paid is all that the level gives: its completion reward is shown, not paid.
    const float paid = balance();
    Run("until screen Result\nwait 5\npress NextButton\nuntil screen MainMenu");
    EXPECT_EQ(balance(), paid);
}

TEST_F(BonusLevel, LeftAloneItStillEndsAndGivesItsPetWhoseLessonFollows) {
    TutorialManager::CompleteTutorial(TutorialType::DrawBonus);
    Events();
    // No touch is sent between the start and the result, so the level has to end by itself.
    Run("level Draw test_pets_bonus\nuntil screen Result\nwait 5\npress NextButton\nuntil screen MainMenu");
    EXPECT_TRUE(Shops().PetSkins()->IsBought(PetSkinType::SmallDragon));
    const std::vector<std::string> grants = Grants();
    // The level count is read after the return to the menu, and the claim must carry that number.
    // A count of exactly 1 rules out both a missing grant and a second one.
    EXPECT_EQ(std::ranges::count(grants, "PetSkinType.SmallDragon bonus_level:" +
                                             std::to_string(Game().CommonStatisticService()->LevelsCount()) + ":pet"),
              1)
        << testing::PrintToString(grants);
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
    // The pet's whole box is tested, not its position alone: a pet whose middle is in view but
    // whose side is cut off fails.
    EXPECT_TRUE(IngameData::Settings().pets.levelSettings->FindData(PetSkinType::PartyCat).FitsIn(view, pet))
        << pet.x << " in " << view.x << ".." << view.XMax();
}

}  // namespace
}  // namespace Inkvale
