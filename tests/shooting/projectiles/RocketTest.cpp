/*
 * Checks what sets a rocket off and whom it fells, for those of the boss and those of a pet. The
 * fixture opens the range and starts counting explosions before a test body runs, so a test that
 * needs another level draws it over the first. The count is never zeroed and covers the whole
 * test. Tests wait for it to reach a number, then look at which projectiles are in play and which
 * figures were hit.
 */
#include "core/player/PlayerData.h"
#include "core/statistics/IPlayerStatisticService.h"
#include "engine/skeleton/SkeletonRagdoll2D.h"
#include "shooting/projectiles/RangeTest.h"
#include "shooting/projectiles/explode/ProjectileExplodeOnCollisionComponent.h"

namespace Inkvale {
namespace {

class Rocket : public RangeTest {
protected:
    Rocket() {
        Open("test_range");
        ProjectileExplodeOnCollisionComponent::OnShouldExplode.Add(driver.get(), [this] { ++explosions; });
    }

    static Ref<Projectile> FireBossRocket(const Path& path, ShooterColorType color = ShooterColorType::Red) {
        return Fire(ProjectileType::BossRocket, WeaponType::BossLauncher, path, color);
    }
    static Ref<Projectile> FirePetRocket(const Path& path) {
        // Set before the factory is called, so the rocket is made with this pet as the current
        // one.
        GameServices::Instance()->PlayerStatisticService()->PlayerData()->SetCurrentPetSkin(PetSkinType::PartyCat);
        return Fire(ProjectileType::PetRocket, WeaponType::Pet, path);
    }

    int explosions = 0;
};

TEST_F(Rocket, IsShotDownByAnArrowOfItsColourWhichGoesWithTheLastOne) {
    const Ref<Projectile> blue = FireBossRocket({{0, 50}, {-60, 50}}, ShooterColorType::Blue);
    const Ref<Projectile> near = FireBossRocket({{15, 50}, {-60, 50}});
    const Ref<Projectile> far = FireBossRocket({{35, 50}, {-60, 50}});
    // Flying right from x -30, the arrow comes to the blue rocket first, then the near red one,
    // then the far one. It has to leave the blue alone and outlast the first explosion, but not
    // the second.
    const Ref<Projectile> arrow = FireArrow({{-30, 50}, {40, 50}});

    driver->WaitUntil([&] { return explosions == 1; }, "no rocket went off", 1);
    EXPECT_FALSE(IsInPlay(near));
    EXPECT_TRUE(IsInPlay(arrow));
    driver->WaitUntil([&] { return explosions == 2; }, "the second did not go off", 1);
    EXPECT_FALSE(IsInPlay(far));
    EXPECT_FALSE(IsInPlay(arrow));
    EXPECT_TRUE(IsInPlay(blue));
}

TEST_F(Rocket, LeftAloneKillsAShooterWhomTheNextStrokeRestores) {
    Run("level Draw test_rocket");
    Wait(5);
    // Kept through both strokes, which shows that the same figure is restored and not replaced by
    // another.
    const Ref<LevelTarget> red = FigureAt(-40);
    Run("draw 40 -61 45 -30 55 -20");
    Run("until state FriendlyDeath");
    EXPECT_EQ(explosions, 1);
    EXPECT_TRUE(red->IsHitted());

    Wait(1);
    Run("draw 40 -61 45 -30 55 -20");
    EXPECT_FALSE(red->IsHitted());
    Run("draw -40 -61 -40 5 -30 20 -15 22");
    Wait(3);
    EXPECT_EQ(explosions, 2);
    EXPECT_FALSE(red->IsHitted()) << "this time the arrow has met the rocket";
}

TEST_F(Rocket, OfAPetFellsAnEnemyOfAnyColour) {
    const Ref<LevelTarget> blue = FigureAt(30);
    const Ref<Projectile> rocket = FirePetRocket({{30, 0}, {30, -60}});
    Wait(1.5);
    EXPECT_EQ(explosions, 1);
    EXPECT_FALSE(IsInPlay(rocket));
    EXPECT_TRUE(blue->IsHitted());
}

// A pet aims only at enemies, but its rocket knocks down any figure but a shooter on its way, a hostage too.
TEST_F(Rocket, OfAPetKnocksDownAHostageInItsWay) {
    Run("level Draw draw_103");
    const Ref<LevelTarget> hostage = FigureAt(0);
    // FigureAt takes whichever figure is nearest, so this makes sure that it is the hostage. The
    // path below passes x 0 at about y -66.5.
    ASSERT_EQ(hostage->Type(), LevelTargetType::Hostage);
    FirePetRocket({{-20, -62}, {42, -76}});
    driver->WaitUntil([&] { return explosions == 1; }, "the rocket did not go off", 2);
    EXPECT_TRUE(hostage->Ragdoll2D()->IsActive());
    EXPECT_TRUE(hostage->IsHitted());
    Run("until state FriendlyDeath");
}

TEST_F(Rocket, OfAPetPassesAndSparesAShooterUnlessShootersMayBeKilled) {
    const Ref<LevelTarget> shooter = FigureAt(-48);
    FirePetRocket({{-48, 0}, {-48, -60}});
    Wait(1.5);
    EXPECT_EQ(explosions, 1) << "on the ground, at the shooter's feet";
    EXPECT_FALSE(shooter->IsHitted());
    EXPECT_FALSE(shooter->Ragdoll2D()->IsActive());

    PlayerData::SetUaKillingShootersEnabled(true);
    // The same shot at the same shooter, still standing after the first, so the switch is all that
    // differs.
    FirePetRocket({{-48, 0}, {-48, -60}});
    Wait(1.5);
    EXPECT_TRUE(shooter->Ragdoll2D()->IsActive());
}

}  // namespace

}  // namespace Inkvale
