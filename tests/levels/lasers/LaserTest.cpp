/*
 * Checks what a laser's ray does to the things that meet it in play: figures, a metal box, portals
 * and arrows. Each test opens a level, brings something into the ray or changes its path, waits,
 * and then looks at burn events and at the state of the figures beyond.
 */
#include "engine/skeleton/SkeletonRagdoll2D.h"
#include "levels/PlacedObjects.h"
#include "objects/portals/PortalController.h"
#include "shooting/projectiles/RangeTest.h"

namespace Inkvale {
namespace {

using Laser = RangeTest;
using PlacedObjects::IsPlaced;
using PlacedObjects::PropAt;

TEST_F(Laser, BurnsAnEnemyPushedIntoItAndStopsAtAWall) {
    Open("test_laser");
    const Ref<LevelTarget> pushed = FigureAt(-5);
    const Ref<LevelTarget> behindTheWall = FigureAt(44);
    int burns = 0;
    pushed->OnShouldStartLaserDestroy.Add(driver.get(), [&burns] { ++burns; });
    pushed->ApplyRagdoll();
    // The same velocity for each body carries the figure along as a whole instead of tearing at
    // its joints.
    for (Rigidbody2D* body : pushed->Ragdoll2D()->Rigidbodies()) body->SetVelocity({25, 20});

    Wait(4);
    // The figure has several bodies that can touch the ray, yet its burning must be announced
    // once.
    EXPECT_EQ(burns, 1);
    EXPECT_TRUE(pushed->IsHitted());
    EXPECT_FALSE(behindTheWall->IsHitted());
    EXPECT_FALSE(behindTheWall->Ragdoll2D()->IsActive());
}

TEST_F(Laser, BurnsAMetalBoxThatFallsIntoItAndStopsThere) {
    Open("test_levels_props");
    const Ref<PhysicalLevelObject> box = PropAt({0, 20});
    int burns = 0;
    box->OnShouldStartLaserDestroy.Add(driver.get(), [&burns] { ++burns; });
    Wait(1);
    ASSERT_EQ(burns, 0) << "a box that sleeps above the ray stays there";

    box->GetRigidbody2D()->WakeUp();
    box->GetRigidbody2D()->SetVelocity({0, -30});
    Wait(4);
    EXPECT_EQ(burns, 1);
    EXPECT_FALSE(IsPlaced(box)) << "it burnt away and went back to its pool";
    // This figure is spared because the box ended the ray before it.
    EXPECT_FALSE(FigureAt(45)->IsHitted());
}

TEST_F(Laser, GoesOnOutOfThePairedPortal) {
    Open("test_laser");
    const Ref<LevelTarget> behindTheWall = FigureAt(44);
    const auto portals = Make<PortalController>();
    portals->Initialize();
    // The portal's place lies on the line between the two points that follow it, here upright at x
    // = 27.
    portals->CreateNewPortal({27, -70, 0}, {27, -85, 0}, {27, -30, 0});
    Wait(1);
    EXPECT_FALSE(behindTheWall->Ragdoll2D()->IsActive()) << "a lone portal ends the ray";

    portals->CreateNewPortal({44, -88, 0}, {-95, -88, 0}, {95, -88, 0});
    Wait(0.2);
    // The wall shields this figure from the direct ray, so only a ray coming out of the second
    // portal can have reached it.
    EXPECT_TRUE(behindTheWall->Ragdoll2D()->IsActive());
    portals->Deinitialize();
}

TEST_F(Laser, BurnsAnArrowOnEveryTripOutOfItsPoolAtAnyFrameRate) {
    for (const int fps : {30, 144}) {
        // Opened once for each frame rate, so the twelve shots that follow share a level and its
        // pool, and a later shot can reuse an arrow that burnt before.
        Open("test_laser", fmt::format("--fps {}", fps));
        // Each start puts the ray at another place within a frame.
        for (float startY = -40; startY < -34; startY += 0.5f) {
            SCOPED_TRACE(fmt::format("{} fps, from {}", fps, startY));
            const Ref<Projectile> arrow = FireArrow({{0, startY}, {0, -90}});
            Run("events");
            Wait(0.6);
            EXPECT_FALSE(IsInPlay(arrow));
            Run(R"(events
                   expect /events {"kind": "effect", "name": "FxProjectileLaserDestroyed"})");
        }
    }
}

}  // namespace
}  // namespace Inkvale
