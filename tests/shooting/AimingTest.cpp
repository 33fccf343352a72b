/*
 * Plays short aiming levels with each weapon by moving a finger to world points, and judges them
 * by the level's JSON state, the bodies in the scene and the sounds played. A test usually starts
 * a level with Play, aims and fires with AimAt or with Down, Glide and Up, lets time pass through
 * Run, and then compares the ammo with what the shot should have cost. The fixture's helpers bring
 * the gravity gun to a held crate and turn it, leaving the throw to the test.
 */
#include "core/services/GameServices.h"
#include "engine/base/FrameLoop.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "levels/controllers/ILevelControllerService.h"
#include "levels/controllers/LevelProjectileController.h"
#include "objects/physical/PhysicalLevelObject.h"
#include "objects/portals/PortalObject.h"
#include "shooting/ShootingTest.h"
#include "shooting/animation/ShooterAimingAnimation.h"
#include "shooting/projectiles/Projectile.h"
#include "shooting/projectiles/flight/ProjectileShotComponent.h"

namespace Inkvale {

namespace {

class Aiming : public ShootingTest {
protected:
    auto Ammo() { return LevelNow().At("ammo").AsInteger(); }
    // Looked up anew at each call, so it follows a restart by Play. The level must hold such an
    // object, as the result is dereferenced unchecked.
    static Rigidbody2D& Crate() { return *Scene::Get().Find<PhysicalLevelObject>()->GetRigidbody2D(); }

    void GrabCrate() {
        Play("BoltreachLegacyGravygun", "test_aim_gravity");
        AimAt({40, -32});
        Run("wait 1");
    }

    /// Sweeps the aim over the shooter's head to that point, with the finger left down.
    void TurnTo(Vector2 point) {
        Down({40, -32});
        Glide({0, 0});
        Glide(point);
        // Gives the held crate time to follow the gun before the caller measures where it is.
        Run("wait 0.2");
    }
};

TEST_F(Aiming, EachWeaponWinsItsLevel) {
    const std::pair<const char*, const char*> levels[] = {{"BoltreachLegacySniper", "test_aim_sniper"},
                                                          {"BoltreachLegacyShotgun", "test_aim_shotgun"},
                                                          {"BoltreachLegacyGravygun", "test_aim_gravity"},
                                                          {"BoltreachLegacyPortalgun", "test_aim_portal"}};
    for (const auto& [mode, title] : levels) {
        SCOPED_TRACE(title);
        Play(mode, title);
        Run("solve");
    }
}

TEST_F(Aiming, TheMuzzlePointsAtTheFingerAllRound) {
    Play("BoltreachLegacySniper", "test_aim_sniper");
    const Vector2 shoulder = FirstShooter().AimingAnimation()->WeaponRoot()->Position();
    Down(shoulder + Vector2(22, 0));
    // The headings go round in one direction, with steps of 30 to 60 degrees: 180 to -120 is a
    // step of 60 across the wrap.
    for (const float heading : {0.0f, 45.0f, 90.0f, 135.0f, 180.0f, -120.0f, -90.0f, -45.0f}) {
        const Vector2 direction = Rotated({1, 0}, heading);
        Glide(shoulder + direction * 22.0f);
        Run("wait 0.1");
        EXPECT_LT(Angle(FirstShooter().ProjectileSpawnTransform()->Right(), direction), 16) << heading;
    }
}

TEST_F(Aiming, ASprayCostsOneShotAndATapOnTheShooterRepeatsTheLastAim) {
    Play("BoltreachLegacyShotgun", "test_aim_shotgun");
    AimAt({-38, -56});
    EXPECT_EQ(Ammo(), 2) << "there is no aim yet";

    AimAt({-38, 40});
    EXPECT_EQ(Ammo(), 1);
    const Json pellets = LevelNow().At("projectiles");
    ASSERT_EQ(pellets.AsArray().size(), 5u);
    EXPECT_NEAR(std::abs(pellets.AsArray().front().At("x").AsFloat() - pellets.AsArray().back().At("x").AsFloat()), 8,
                0.1f);

    // The same point as the first tap, which fired nothing. Now there is an aim to repeat, so the
    // ammo goes from 1 to 0.
    AimAt({-38, -56});
    EXPECT_EQ(Ammo(), 0);
    Run("until state OutOfAmmo");
}

// A row whose pellets would appear inside a thick block beside the shooter appears on the block's face instead, which
// stops every pellet: none moves within the block, and none comes out beyond it to the enemy.
TEST_F(Aiming, ASprayThatWouldStartInsideAWallMeetsItsFace) {
    Play("BoltreachLegacyShotgun", "test_aim_shotgun_ledge");
    std::vector<Ref<Projectile>> pellets;
    float deepest = 0;
    // Starts at the lowest float, since a start of 0 would already break the check that the
    // pellets stay below -1.
    float farthest = -std::numeric_limits<float>::max();
    const auto look = [&] {
        for (const Ref<Projectile>& pellet : pellets) {
            if (!pellet->sceneObject->IsActiveInHierarchy()) continue;
            const float radius = pellet->GetComponent<CircleCollider2D>()->Radius();
            // The depth is that of the pellet's middle, so a pellet of radius 1 whose middle is 1
            // deep counts as 0, which still passes.
            deepest = std::max(deepest, DepthInWalls(pellet->CurrentPosition()) - radius);
            farthest = std::max(farthest, pellet->CurrentPosition().x);
        }
    };
    // Looks at once as well as on each drawn frame, so that the place where a pellet appears is
    // judged before it moves.
    ProjectileShotComponent::OnShotProduced.Add(driver.get(), [&](Projectile* pellet) {
        pellets.emplace_back(pellet);
        look();
    });
    FrameLoop::On(FramePhase::Draw).Add(driver.get(), look);
    AimAt({30, -58});
    Run("wait 0.5");
    // Both handlers refer to locals of this test, so they must be gone before it returns.
    FrameLoop::On(FramePhase::Draw).RemoveAll(driver.get());
    ProjectileShotComponent::OnShotProduced.RemoveAll(driver.get());

    // Without any pellets the two checks below would pass on their starting values.
    EXPECT_EQ(pellets.size(), 5u);
    EXPECT_LE(deepest, 0) << "deeper inside the block than a pellet's radius";
    EXPECT_LT(farthest, -1) << "out beyond the block";
    EXPECT_EQ(HitCount(), 0);
    EXPECT_EQ(Ammo(), 1);
}

TEST_F(Aiming, TheGravityGunHoldsAndThrowsAlongTheAimFacingEitherWay) {
    for (const Vector2& goal : {Vector2(30, 20), Vector2(-20, 20)}) {
        GrabCrate();
        EXPECT_EQ(Ammo(), 2);
        TurnTo(goal);
        const Vector2 shoulder = FirstShooter().AimingAnimation()->WeaponRoot()->Position();
        EXPECT_LT(Angle(Crate().Position() - shoulder, goal - shoulder), 15);
        EXPECT_LT(glm::distance(Crate().Position(), shoulder), 28);

        // Letting go is what throws and what costs: the ammo was 2 while the crate was held and is
        // 1 after. The wait is short so that gravity has hardly bent the path when the direction
        // is compared.
        Up();
        Run("wait 0.05");
        EXPECT_EQ(Ammo(), 1);
        EXPECT_LT(Angle(Crate().Velocity(), goal - shoulder), 3);
        EXPECT_GT(glm::length(Crate().Velocity()), 150);
    }
}

TEST_F(Aiming, AFlickOfTheAimDropsWhatIsBeingPulledAndCostsAShot) {
    Play("BoltreachLegacyGravygun", "test_aim_gravity");
    AimAt({40, -32});
    const auto toMuzzle = [] {
        return glm::distance(Crate().Position(), Vector2(FirstShooter().ProjectileSpawnTransform()->Position()));
    };
    const float before = toMuzzle();
    ASSERT_GT(before, 20) << "on its way";
    // The arm trails the finger by one point, so the flick reaches it with the third move.
    Down({40, -32});
    for (const Vector2& point : {Vector2(40, -31), Vector2(-40, 40), Vector2(-40, 41)})
        driver->finger.Move(Finger::FromWorld(point));
    Run("wait 0.5");
    EXPECT_EQ(Ammo(), 1);
    // Leaves room for the crate to drift or fall a little nearer: from 50 away it must still be
    // more than 40 away.
    EXPECT_GT(toMuzzle(), before - 10) << "it is pulled no more";

    // The gun is free again: aimed back at the crate, the next shot grabs it.
    for (int i = 0; i < 2; ++i) driver->finger.Move(Finger::FromWorld(Crate().Position()));
    // The crate's position was sent twice because of the arm's lag of one point, so the release
    // fires at the crate.
    Up();
    Run("wait 0.5");
    EXPECT_THAT(Events("sound"), testing::Contains("GravyGunTargetShootIn").Times(2));
    // Only the dropped pull was paid for; the new grab is free until it is thrown.
    EXPECT_EQ(Ammo(), 1);
}

TEST_F(Aiming, TheGravityGunCarriesAWholeFigureAndThrowsItToItsDeath) {
    Play("BoltreachLegacyGravygun", "test_aim_gravity");
    AimAt({-40, 0});
    Run("wait 1.5");
    const Json held = LevelNow().At("targets").AsArray().back();
    EXPECT_LT(glm::distance(Vector2(held.At("x").AsFloat(), held.At("y").AsFloat()), Vector2(0, -57)), 30);
    ASSERT_EQ(Ammo(), 2);
    // With a figure held, this aim throws it instead of grabbing again.
    AimAt({-50, -40});
    Run("until state AllTargetsHitted");
}

TEST_F(Aiming, TheGravityGunCatchesWhatItsBeamPassesTheLedgeTo) {
    // Aimed at the enemy's middle, the beam clears the ledge's corner by a unit and a half; aimed at the ledge's side,
    // it ends there.
    const std::pair<Vector2, const char*> aims[] = {{{22, 0}, "GravyGunTargetShootIn"}, {{14, -13}, "GravyGunDryShot"}};
    for (const auto& [aim, sound] : aims) {
        SCOPED_TRACE(sound);
        Play("BoltreachLegacyGravygun", "test_aim_gravity_ledge");
        AimAt(aim);
        EXPECT_THAT(Events("sound"), testing::Contains(sound));
    }
}

TEST_F(Aiming, TheLastDryShotLosesTheLevel) {
    Play("BoltreachLegacyGravygun", "test_aim_gravity");
    AimAt({0, 60});
    EXPECT_THAT(Events("sound"), testing::Contains("GravyGunDryShot"));
    // The level starts with 2 shots and one that catches nothing costs 1, so the second miss
    // leaves none.
    AimAt({30, -70});
    Run("until state OutOfAmmo\nuntil screen Result");
}

TEST_F(Aiming, ACarrierThatIsTakenAwayDropsItsLoadAndCostsNothing) {
    GrabCrate();
    ASSERT_EQ(Crate().GravityScale(), 0);
    GameServices::Instance()->LevelControllerService()->Projectile()->DestroyActiveProjectiles();
    // No frame runs in between, so the crate must get its gravity back within the call that
    // destroys the carrier.
    EXPECT_GT(Crate().GravityScale(), 0);

    Run("wait 1.5");
    // The crate has fallen during the wait, so its position is read again for the aim.
    AimAt(Crate().Position());
    EXPECT_THAT(Events("sound"), testing::Contains("GravyGunTargetShootIn").Times(2)) << "the next shot grabs again";
    EXPECT_EQ(Ammo(), 2);
}

TEST_F(Aiming, PortalsOpenOneShotAtATimeAndFaceOutOfTheirWalls) {
    Play("BoltreachLegacyPortalgun", "test_aim_portal");
    AimAt({38, 55});
    // Fired while the first shot is still in flight, so it must add no second projectile.
    AimAt({-20, -70});
    EXPECT_EQ(LevelNow().At("projectiles").AsArray().size(), 1u);
    EXPECT_EQ(Ammo(), 3) << "a shot counts once it has landed";
    Run("wait 1");
    AimAt({-7, -70});
    Run("wait 0.5");

    const auto portals = Scene::Get().FindAll<PortalObject>();
    ASSERT_EQ(portals.size(), 2u);
    // A portal above the middle of the level must face down, so its up vector has y = -1; one
    // below must face up, with y = 1.
    for (const PortalObject* portal : portals)
        EXPECT_NEAR(portal->transform->Up().y, portal->transform->Position().y > 0 ? -1 : 1, 0.01f);
    // From 3, the two shots that landed cost one each, and the one refused in between cost
    // nothing.
    EXPECT_EQ(Ammo(), 1);

    // The crate sinks into the floor's portal and drops out of the ceiling's, onto the enemy.
    const Ref<Rigidbody2D> crate = &Crate();
    driver->WaitUntil([&] { return crate->Position().y > 20; }, "the crate did not come out above", 3);
    // Ties the exit to the portal aimed at x = 38, not to the one aimed at x = -7.
    EXPECT_GT(crate->Position().x, 25);
    Run("until state AllTargetsHitted");
}

}  // namespace

}  // namespace Inkvale
