/*
 * Follows soul trails through a running level by two signals: the static landing event, which the
 * fixture counts, and the effects under the in-game screen that are not in their pool. One test
 * lets the game make the trails by winning a level; the others construct SoulTrail themselves and
 * check landing, end and clean-up separately. The counting starts after the level has opened, and
 * effect counts are compared with one taken before the trail is made.
 */
#include <algorithm>
#include <memory>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/SceneObject.h"
#include "foundation/effects/EffectHandler.h"
#include "levels/controllers/ILevelControllerService.h"
#include "levels/controllers/LevelTargetController.h"
#include "pets/PetsFixture.h"
#include "pets/announcers/SoulTrail.h"
#include "targets/LevelEnemy.h"
#include "targets/LevelTarget.h"
#include "ui/level/ingame/IngameScreen.h"

namespace Inkvale {
namespace {

class SoulTrails : public PetsFixture {
protected:
    /// Counts the trails that report their landing, and notes whether each was done by then.
    void ListenForLandings() {
        // The event is static, so trails made by the game are counted like those a test makes.
        // IsDone is read inside the callback because it may change right after it.
        SoulTrail::OnMoveFinished.Add(listener.get(), [this](SoulTrail* trail) {
            ++landings;
            if (trail->IsDone()) ++doneAtLanding;
        });
    }

    Ref<IngameScreen> OpenLevel() {
        SkipLessons();
        GivePet(PetSkinType::PartyCat, 9);
        Run("level Draw test_pets_coins");
        return Screens().LoadedScreen<IngameScreen>(ScreenType::Ingame);
    }

    // Gives the effects themselves and not just a number, so that the win test can ask the same
    // ones later whether they are back in their pool.
    static std::vector<Ref<EffectHandler>> FlyingEffects(const IngameScreen& screen) {
        std::vector<Ref<EffectHandler>> flying;
        for (const Ref<EffectHandler>& effect : screen.GetComponentsInChildren<EffectHandler>()) {
            if (!effect->InPool()) flying.push_back(effect);
        }
        return flying;
    }

    static LevelTarget* AnEnemy() {
        for (LevelTarget* target : Game().LevelControllerService()->Target()->GetTargets()) {
            if (target->Type() == LevelTargetType::Enemy) return target;
        }
        return nullptr;
    }

    std::shared_ptr<Object> listener = Make<Object>();
    int landings = 0;
    int doneAtLanding = 0;
};

/// In a level with an enemy for a soul to start from, the landings counted from here on.
class SoulTrailsAtAnEnemy : public SoulTrails {
protected:
    void SetUp() override {
        SoulTrails::SetUp();
        screen = OpenLevel();
        // A fatal failure in SetUp keeps the test body from running, so the tests may use the
        // screen and the enemy unchecked.
        ASSERT_TRUE(screen);
        enemy = AnEnemy();
        ASSERT_TRUE(enemy);
        ListenForLandings();
        flyingBefore = FlyingEffects(*screen).size();
    }

    Ref<IngameScreen> screen;
    LevelTarget* enemy = nullptr;
    std::size_t flyingBefore = 0;
};

TEST_F(SoulTrails, SoulsStillFlyingWhenTheLevelIsWonAreBackInTheirPoolAfterIt) {
    const Ref<IngameScreen> screen = OpenLevel();
    ASSERT_TRUE(screen);
    const std::size_t enemies = Game().LevelControllerService()->Target()->GetTargets().size();
    ListenForLandings();
    Run("solve");
    // Collected straight after the solve, while the souls are in flight; the wait below is about
    // these same effects.
    const std::vector<Ref<EffectHandler>> souls = FlyingEffects(*screen);
    EXPECT_FALSE(souls.empty()) << "the souls are on their way at the win";
    // all_of holds for an empty list, so the check above is needed to show that there were souls
    // to wait for.
    const auto isOver = [&] {
        return !Screens().IsScreenActive(ScreenType::Ingame) &&
               std::ranges::all_of(souls, [](const Ref<EffectHandler>& soul) { return soul->InPool(); });
    };
    driver->WaitUntil(isOver, "the level did not end with every soul in its pool", 10);
    EXPECT_GE(landings, 1);
    EXPECT_LE(static_cast<std::size_t>(landings), enemies) << "one soul for each kill at most";
}

TEST_F(SoulTrails, ATargetMissingOrWithoutAHeadLandsAndIsDoneAtOnceWithNothingOnScreen) {
    const Ref<IngameScreen> screen = OpenLevel();
    ASSERT_TRUE(screen);
    const Ref<LevelEnemy> headless = SceneObject::Create("Headless")->AddComponent<LevelEnemy>();
    ListenForLandings();
    const std::size_t flyingBefore = FlyingEffects(*screen).size();

    // The casts give both entries one pointer type, without which the list's type could not be
    // deduced.
    for (LevelTarget* target : {static_cast<LevelTarget*>(nullptr), static_cast<LevelTarget*>(headless.Get())}) {
        SCOPED_TRACE(target ? "headless" : "missing");
        const int landingsBefore = landings;
        const auto trail = Make<SoulTrail>(screen.Get(), target);
        // No frame runs between construction and this check, so the landing is reported from
        // within the constructor.
        EXPECT_EQ(landings, landingsBefore + 1);
        EXPECT_TRUE(trail->IsMoveFinished());
        EXPECT_TRUE(trail->IsDone());
        EXPECT_EQ(FlyingEffects(*screen).size(), flyingBefore);
        trail->Deinitialize();
    }
    EXPECT_EQ(doneAtLanding, 0) << "the landing is told before the trail is done";
}

TEST_F(SoulTrailsAtAnEnemy, ASoulLandsOnThePetButtonAndIsGoneHalfASecondLater) {
    const auto trail = Make<SoulTrail>(screen.Get(), enemy);
    EXPECT_EQ(FlyingEffects(*screen).size(), flyingBefore + 1);
    EXPECT_FALSE(trail->IsMoveFinished());
    // The two waits bracket the course: landed but not done at 0.65, done by 1.25. A landing at
    // 0.65 at the latest, plus half a second, gives 1.15, which leaves a little room.
    Run("wait 0.65");
    EXPECT_EQ(landings, 1);
    EXPECT_EQ(doneAtLanding, 0);
    EXPECT_FALSE(trail->IsDone());
    Run("wait 0.6");
    EXPECT_TRUE(trail->IsDone());
    EXPECT_EQ(FlyingEffects(*screen).size(), flyingBefore);
}

TEST_F(SoulTrailsAtAnEnemy, ASoulStoppedInFlightNeverLandsAndLeavesNoEffect) {
    const auto trail = Make<SoulTrail>(screen.Get(), enemy);
    Run("wait 0.2");
    trail->Deinitialize();
    EXPECT_EQ(FlyingEffects(*screen).size(), flyingBefore);
    // Longer than the 1.25 in which an undisturbed soul lands and ends, so a landing still to come
    // would be counted here.
    Run("wait 1.5");
    EXPECT_EQ(landings, 0);
    EXPECT_FALSE(trail->IsMoveFinished());
}

}  // namespace
}  // namespace Inkvale
