/*
 * Checks what two guns' bullets do on meeting the level: the rifle's rebounds with sparks and a
 * ringing sound, and the portal gun's ends and reports the edge it struck. Each shot goes straight
 * from the factory into the test range, and handlers on the components' static events count or
 * record what follows. Those handlers refer to variables of the test, so one set up inside a loop
 * is removed before its round ends.
 */
#include "shooting/projectiles/RangeTest.h"
#include "shooting/projectiles/destroy/ProjectilePortalComponent.h"
#include "shooting/projectiles/flight/ProjectileReboundComponent.h"

namespace Inkvale {
namespace {

using Bullet = RangeTest;

TEST_F(Bullet, OfTheRifleRicochetsWithoutLosingSpeed) {
    Open("test_range");
    int rebounds = 0;
    ProjectileReboundComponent::OnRebound.Add(driver.get(), [&rebounds] { ++rebounds; });
    const Ref<Projectile> bullet =
        Fire(ProjectileType::BoltreachSniperBullet, WeaponType::BoltreachSniper, {{20, 0}, {45, 10}});
    const Vector2 launch = bullet->MainRigidbody2D()->Velocity();

    driver->WaitUntil([&] { return rebounds == 1; }, "it did not rebound", 1);
    Wait(0.05);
    // An upright wall turns x round and leaves y alone. Comparing whole vectors tests direction
    // and speed together: a bullet that lost more than 2 percent of its speed fails even if its
    // direction is right.
    const Vector2 mirrored(-launch.x, launch.y);
    EXPECT_LT(glm::distance(bullet->MainRigidbody2D()->Velocity(), mirrored), 0.02f * glm::length(launch));
    EXPECT_LT(Angle(bullet->ProjectileSpriteRoot()->Right(), mirrored), 2);
}

TEST_F(Bullet, OfTheRifleSparksAndRingsOnTheRockItMeets) {
    Open("test_range");
    // Head on, glancing, on the wall's top corner, and steeply into the ground.
    const Path paths[] = {{{20, 20}, {45, 20}}, {{30, 0}, {45, 85}}, {{0, 60}, {45, 90}}, {{-40, -50}, {-37, -70}}};
    for (const Path& path : paths) {
        SCOPED_TRACE(fmt::format("towards {}, {}", path.back().x, path.back().y));
        Events();
        int rebounds = 0;
        ProjectileReboundComponent::OnRebound.Add(driver.get(), [&rebounds] { ++rebounds; });
        const Ref<Projectile> bullet = Fire(ProjectileType::BoltreachSniperBullet, WeaponType::BoltreachSniper, path);
        driver->WaitUntil([&] { return rebounds > 0; }, "it did not meet the rock", 1);
        ProjectileReboundComponent::OnRebound.RemoveAll(driver.get());

        std::vector<std::string> effects, sounds;
        for (const Json& event : Events()) {
            const std::string& name = event.At("name").AsString();
            if (event.At("kind").AsString() == "effect") effects.push_back(name);
            // Matched by prefix, so any of the ricochet sounds will do.
            if (event.At("kind").AsString() == "sound" && name.starts_with("ricochet_")) sounds.push_back(name);
        }
        EXPECT_THAT(effects, testing::Contains("FxRicochetBullet"));
        EXPECT_FALSE(sounds.empty());
        // After the rebound the bullet may already have left play, and one that has must not be
        // destroyed a second time.
        if (bullet && IsInPlay(bullet.Get())) bullet->Destroy();
    }
}

TEST_F(Bullet, OfThePortalGunReportsTheEdgeWhereItEnds) {
    Open("test_range");
    std::vector<std::array<Vector3, 3>> edges;
    int ends = 0;
    ProjectilePortalComponent::OnMonolithCollision.Add(driver.get(), [&](Vector3 at, Vector3 left, Vector3 right) {
        edges.push_back({at, left, right});
    });
    ProjectilePortalComponent::OnProjectileDestroyed.Add(driver.get(), [&ends] { ++ends; });

    // Each start puts the wall at another place within a physics step.
    for (const float startX : {0.0f, 0.7f, 1.4f, 2.1f, 2.8f}) {
        SCOPED_TRACE(startX);
        edges.clear();
        Fire(ProjectileType::BoltreachPortalgun, WeaponType::BoltreachesPortalgun, {{startX, 20}, {45, 20}});
        Wait(0.6);
        ASSERT_EQ(edges.size(), 1u);
        const auto [at, left, right] = edges.front();
        // The edge is that of the wall's fill, one contour inside its collider.
        EXPECT_NEAR(at.x, 47, 2);
        EXPECT_NEAR(at.y, 20, 0.1f);
        // The shot comes from the left, so on this upright face the left end of the edge is the
        // lower one.
        EXPECT_LT(left.y, right.y);
    }

    edges.clear();
    Fire(ProjectileType::BoltreachPortalgun, WeaponType::BoltreachesPortalgun, {{0, 20}, {-45, 20}});
    Wait(3);
    EXPECT_TRUE(edges.empty());
    // Five shots at the wall and this one to the left, since ends is not cleared between them. The
    // last has to end as well, but without an edge to report.
    EXPECT_EQ(ends, 6);
}

}  // namespace

}  // namespace Inkvale
