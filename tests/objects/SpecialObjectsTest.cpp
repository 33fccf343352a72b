/*
 * Plays levels with liquid, ropes, boss stages, spikes, moving planks, portals and linked markers,
 * and checks how these act on the props and enemies around them. Most suites are aliases of one
 * fixture, which gives them their own names in the results; the portal suite derives from it to
 * prepare a block on an open portal. Support is often taken away by destroying a plank or hook,
 * after which Run waits a fixed time or WaitUntil polls a condition up to a limit. Redraws and
 * level changes then show whether joints, drag and paths are set up afresh.
 */
#include "engine/physics/FixedJoint2D.h"
#include "engine/render/lines/LineRenderer.h"
#include "engine/render/shapes/Spline.h"
#include "engine/scene/Scene.h"
#include "foundation/effects/EffectHandler.h"
#include "levels/markers/LinkedMarkerLevelObject.h"
#include "objects/ObjectsTest.h"
#include "objects/liquids/LiquidLevelObject.h"
#include "objects/planks/DynamicPlank.h"
#include "objects/portals/PortalController.h"
#include "objects/ropes/Rope.h"
#include "objects/ropes/RopeSegment.h"
#include "objects/spikes/Spikes.h"
#include "targets/LevelEnemy.h"

namespace Inkvale {
namespace {

using Liquids = ObjectsTest;

TEST_F(Liquids, ABlockDipsTheSurfaceSlowsSinksAndVanishes) {
    Play("liquid");
    const Ref<LiquidLevelObject> pool = First<LiquidLevelObject>();
    const Ref<PhysicalLevelObject> block = First("WoodBox");
    const float ownDrag = block->GetRigidbody2D()->Drag();
    // The block rests on this plank, so destroying it drops the block into the pool.
    First("WoodPlankSmall")->DestroyObject();

    float dip = 0;
    float lastSpeed = 0;
    // The condition also gathers the measurements: it runs again and again until the block is
    // gone, keeping the deepest dip and the latest speed.
    driver->WaitUntil(
        [&] {
            const std::vector<SplinePoint>& points = pool->GetSpline().points;
            // The two points at either end of the surface are left out. Writing the bound as i + 2
            // avoids the wrap-around that size() - 2 would give on a very short list. A point at
            // 10 counts as a dip of 2.5.
            for (std::size_t i = 2; i + 2 < points.size(); ++i) dip = std::max(dip, 12.5f - points[i].position.y);
            // The speed is no longer updated once the block is below -97 or switched off, so
            // lastSpeed keeps the value from just before that.
            if (block->IsActiveAndEnabled() && At(block).y > -97) lastSpeed = -block->GetRigidbody2D()->Velocity().y;
            return !block->IsActiveAndEnabled();
        },
        "the block vanishes", 5);

    EXPECT_GT(dip, 1.5f);
    EXPECT_LT(dip, 7);
    EXPECT_LT(lastSpeed, 50);
    Redraw();
    // The liquid slows the block through its drag, and the reused block must not carry that into
    // the next drawing.
    EXPECT_EQ(First("WoodBox")->GetRigidbody2D()->Drag(), ownDrag);
}

using Ropes = ObjectsTest;

TEST_F(Ropes, HoldALoadUntilTheHookBreaksAndAgainAtTheNextDrawing) {
    Play("rope");
    for (int round = 0; round < 3; ++round) {
        Run("wait 3");
        const Ref<PhysicalLevelObject> load = First("MetalBox");
        EXPECT_LT(glm::distance(At(load), {30, 0}), 1.5f);
        EXPECT_LT(glm::length(load->GetRigidbody2D()->Velocity()), 1);

        // The hook that carries the rope; without it the load has to drop from its height near 0
        // to below -8 within 0.4 seconds.
        First("WoodSphereSmall")->DestroyObject();
        Run("wait 0.4");
        EXPECT_LT(At(load).y, -8);
        load->DestroyObject();
        Redraw();
    }
}

TEST_F(Ropes, SwingALoadAboutAFixedPoint) {
    Play("rope");
    const Ref<PhysicalLevelObject> ball = First("MetalSphere");
    driver->WaitUntil([&] { return At(ball).x > -18; }, "the ball swings across", 3);
    // The rope is fixed at (-30, 75) and its length is that of (20, 25), about 32. The wait ends
    // with the ball 12 units right of the fixed point, and the distance must still be the same
    // there, give or take 1.5.
    EXPECT_NEAR(glm::distance(At(ball), {-30, 75}), glm::length(Vector2(20, 25)), 1.5f);
}

TEST_F(Ropes, OfManySegmentsAreDrawnThroughThemAll) {
    Play("long_rope");
    Run("wait 2");
    const Vector2 ball = At(First("MetalSphere"));
    EXPECT_NEAR(ball.x, 0, 0.5f);
    EXPECT_GT(ball.y, 0) << "it hangs";
    const std::vector<Vector3>& line = First<Rope>()->GetComponentInChildren<LineRenderer>()->positions;
    EXPECT_GT(line.size(), 40u);
    // A point left at its default position would lie at y 0, below the hanging ball, and fail the
    // lower bound.
    for (const Vector3& point : line) {
        EXPECT_NEAR(point.x, 0, 1);
        EXPECT_GT(point.y, ball.y - 1) << "between the ball and the hook, not at the origin";
        EXPECT_LT(point.y, 61);
    }
}

TEST_F(Ropes, AreNotLaidOutAgainToAHookThatABossStageHasLost) {
    Play("stages");
    Run("wait 5");
    Redraw();
    Run("wait 2");
    EXPECT_LT(glm::distance(At(First("MetalBox")), {45, 45}), 1.5f);
    // Taken while the rope still hangs on its hook. Were the rope laid out again at the later
    // drawings, new segments would raise this number.
    const std::size_t segments = Scene::Get().FindAll<RopeSegment>().size();

    First("WoodSphereSmall")->DestroyObject();
    for (int drawing = 0; drawing < 2; ++drawing) {
        Run("wait 3");
        Redraw();
    }
    Run("wait 0.5");
    EXPECT_EQ(Scene::Get().FindAll<RopeSegment>().size(), segments);
}

using BossStages = ObjectsTest;

TEST_F(BossStages, LetOnePinnedShelfFallAndPinTheNext) {
    Play("stages");
    // The stroke runs through (-45, -61), (-30, -20) and (0, 0). The waits give the level time to
    // settle before it and the next stage time to arrive after it.
    Run("wait 5\ndraw -45 -61 -30 -20 0 0\nwait 6");
    EXPECT_TRUE(All("WoodPlankSmall").empty());
    EXPECT_LT(glm::distance(At(First("MetalPlankSmall")), {-40, 60}), 0.1f);
}

using SpikeStrips = ObjectsTest;

TEST_F(SpikeStrips, KillAndPinWhoeverFallsOnThem) {
    Play("spikes");
    // The enemy stands on this plank and falls onto the spikes once it is gone.
    First("WoodPlankSmall")->DestroyObject();
    const Ref<LevelEnemy> enemy = First<LevelEnemy>();
    const Ref<Spikes> spikes = First<Spikes>("WallSpikes");
    driver->WaitUntil([&] { return enemy->IsHitted(); }, "the enemy dies", 2);
    Run("wait 0.6");

    EXPECT_EQ(enemy->currentEnteredSpikes.size(), 1u);
    // The pin is a joint on the strip itself, so it is looked for there and not on the enemy.
    EXPECT_FALSE(spikes->GetComponents<FixedJoint2D>().empty());
}

TEST_F(SpikeStrips, ShareTheFateOfTheirPropAndHangOnItAgainAfterwards) {
    Play("spikes");
    First("WoodPlank")->DestroyObject();
    // Checked without running any time: the spikes must go within the same call that destroys
    // their plank.
    EXPECT_TRUE(All("Spikes").empty());

    Redraw();
    // The other way round: burning the spikes must take the plank along.
    First("Spikes")->StartLaserDestroy();
    Run("wait 0.9");
    EXPECT_TRUE(All("WoodPlank").empty());

    Redraw();
    Run("wait 1");
    // After a second of physics the strip is still in place, which it could not be if the joint to
    // the plank had not been made again.
    EXPECT_LT(glm::distance(At(First("Spikes")), {-20, 33.6f}), 0.3f);
}

TEST_F(SpikeStrips, BurnOutTileByTileWhereTheyHang) {
    Play("spikes");
    const Ref<Spikes> spikes = First<Spikes>("Spikes");
    spikes->StartLaserDestroy();
    driver->WaitUntil([&] { return !spikes->IsActiveAndEnabled(); }, "the beam dissolves them", 3);

    std::vector<float> burnt;
    for (const EffectHandler* effect : Scene::Get().FindAll<EffectHandler>()) {
        // Finished effects may still be found in the scene, so inactive ones are passed over.
        if (effect->IsActiveAndEnabled() &&
            effect->Name().starts_with("FxObjectLaserDestroedBoxSphereSmallBodyLimbSpikesExplosion")) {
            burnt.push_back(effect->transform->Position().x);
            EXPECT_NEAR(effect->transform->Position().y, 33.6f, 0.5f);
        }
    }
    // The effects come in no promised order; sorted, the left tile is first. The tiles lie 6.7 to
    // either side of the strip's centre at -20, at -26.7 and -13.3.
    std::ranges::sort(burnt);
    ASSERT_EQ(burnt.size(), 2u) << "one for each tile";
    EXPECT_NEAR(burnt[0], -20 - 6.7f, 0.5f);
    EXPECT_NEAR(burnt[1], -20 + 6.7f, 0.5f);
}

TEST_F(SpikeStrips, KeepTheFirstPropTheyHoldWhenAskedToHoldASecond) {
    Play("spikes");
    const Ref<Spikes> spikes = First<Spikes>("Spikes");
    const Ref<PhysicalLevelObject> beam = First("WoodPlank");
    const Ref<PhysicalLevelObject> ledge = First("WoodPlankSmall");
    // Asks the strip, which already hangs on the beam, to hold the ledge as well. It must report
    // this once and keep its single joint to the beam.
    spikes->OnShouldConnectObject.Raise(ledge);

    EXPECT_EQ(CountEvents("Multiply connected. Spikes will be connected to the first linked object"), 1);
    const std::vector<Ref<FixedJoint2D>> joints = spikes->GetComponents<FixedJoint2D>();
    ASSERT_EQ(joints.size(), 1u);
    EXPECT_EQ(joints[0]->ConnectedBody(), beam->GetRigidbody2D());

    // Destroying the ledge must leave the strip alone, while destroying the beam afterwards must
    // still take it along; this order tells the two links apart.
    ledge->DestroyObject();
    Run("wait 0.5");
    EXPECT_EQ(All("Spikes").size(), 1u) << "the second prop does not take them along";
    EXPECT_LT(glm::distance(At(spikes), {-20, 33.6f}), 0.3f) << "they still hang on the first";

    beam->DestroyObject();
    EXPECT_TRUE(All("Spikes").empty());
}

using Planks = ObjectsTest;

TEST_F(Planks, CarryABlockToAndFro) {
    Play("plank");
    const Ref<PhysicalLevelObject> block = First("WoodBox");
    driver->WaitUntil([&] { return At(block).x > 26; }, "the block arrives", 4);
    driver->WaitUntil([&] { return At(block).x < -26; }, "the block returns", 4);
    // The height shows that the block is still riding on the plank and was not pushed off on the
    // way.
    EXPECT_NEAR(At(block).y, -11.2f, 0.5f);
}

TEST_F(Planks, TurnTowardsEachPointOfACircle) {
    Play("plank");
    const Ref<Rigidbody2D> body = All<DynamicPlank>().at(1)->GetRigidbody2D();
    // x and y give the place and z the angle in degrees expected there. The first point is
    // repeated at the end to show that the plank comes round again.
    for (const Vector3& point : {Vector3(0, 50, 30), Vector3(30, 20, 0), Vector3(-30, 20, 0), Vector3(0, 50, 30)}) {
        driver->WaitUntil([&] { return glm::distance(body->Position(), Vector2(point)) < 0.6f; },
                          "it reaches the point", 2.5);
        EXPECT_NEAR(body->Rotation(), point.z, 1.5f);
    }
}

// A plank that has travelled is put back in its place by a new drawing and by the next level; its way must then
// start from there, not from where it had got to.
TEST_F(Planks, SetOutAgainFromTheirOwnPlaceAfterANewDrawingAndInTheNextLevel) {
    Play("plank");
    // Looked up anew at each use, because after a change of level another plank may stand second
    // in the list.
    const auto circle = [] { return All<DynamicPlank>().at(1)->GetRigidbody2D(); };
    const auto near = [](const Rigidbody2D* body, Vector2 point) {
        // Much tighter than the 0.6 used for the circle above, so that a path shifted by a small
        // distance is noticed.
        return glm::distance(body->Position(), point) < 0.05f;
    };
    for (const bool isNextLevel : {false, true}) {
        // The plank must have left its place at x -30 before it is put back, or a wrong starting
        // point could not show.
        driver->WaitUntil([&] { return circle()->Position().x > 0; }, "it travels", 4);
        if (isNextLevel) {
            Play("props");
            Play("plank");
        } else {
            Redraw();
        }
        const Ref<Rigidbody2D> body = circle();
        driver->WaitUntil([&] { return near(body, {30, 20}); }, "it reaches its last point", 6);
        driver->WaitUntil([&] { return near(body, {-30, 20}); }, "it comes round to where it stood", 3);
        EXPECT_NEAR(body->Rotation(), 0, 0.5f);
    }
}

TEST_F(Planks, StayStillWithoutPointsToGoTo) {
    Play("plank");
    const Ref<Rigidbody2D> body = All<DynamicPlank>().at(2)->GetRigidbody2D();
    Run("wait 2");
    EXPECT_EQ(body->Position(), Vector2(60, 40));
    EXPECT_EQ(body->Rotation(), 0);
}

// Leaves each test with one portal open on the floor and the block resting on it, waiting for an
// exit. A test then opens the second portal itself, so it decides what happens to the block before
// that.
class Portals : public ObjectsTest {
protected:
    void SetUp() override {
        Play("plank");
        portals = Make<PortalController>();
        portals->Initialize();
        block = First("WoodBox");
        block->GetRigidbody2D()->SetPosition({0, -68.6f});
        // Lets the block come to rest before the portal opens beneath it.
        Run("wait 0.5");
        portals->CreateNewPortal({0, -78.6f, 0}, {-90, -78.6f, 0}, {90, -78.6f, 0});
        Run("wait 0.5");
    }

    /// On an edge of 11 units that faces left.
    void OpenExit() { portals->CreateNewPortal({60, 2, 0}, {60, 0, 0}, {60, 11, 0}); }

    std::shared_ptr<PortalController> portals;
    Ref<PhysicalLevelObject> block;
};

TEST_F(Portals, SendAWaitingBlockOutAlongTheNormalAsTheSecondOpens) {
    OpenExit();
    // Checked right after the call, with no time run, so the block is moved while the exit opens.
    // It comes out at x 44.4, left of the edge, and at y 5.5, the middle of the edge from 0 to 11,
    // although the portal was asked for at y 2.
    EXPECT_LT(glm::distance(At(block), {60 - 3.6f - 12, 5.5f}), 0.01f);
    EXPECT_LT(glm::distance(block->GetRigidbody2D()->Velocity(), {-40, 0}), 0.01f);

    // Opening the exit again must replace a portal and not add a third.
    OpenExit();
    EXPECT_EQ(Scene::Get().FindAll<PortalObject>().size(), 2u);
    portals->Deinitialize();
    EXPECT_TRUE(Scene::Get().FindAll<PortalObject>().empty());
}

TEST_F(Portals, SkipABlockThatWasDestroyedWhileItWaited) {
    block->DestroyObject();
    // Where the destroyed block lies now; the opening exit must not move it, although it was
    // waiting when it was destroyed.
    const Vector2 pooledAt = At(block);
    OpenExit();
    EXPECT_EQ(At(block), pooledAt);
}

using PortalGun = ObjectsTest;

TEST_F(PortalGun, DropsABlockOnTheEnemy) {
    Play("portals", "BoltreachLegacyPortalgun");
    Run("solve");
}

using LinkedMarkers = ObjectsTest;

TEST_F(LinkedMarkers, ShowUntilTheirPropMoves) {
    Play("support");
    const Ref<Transform> pointer = First<LinkedMarkerLevelObject>()->transform->Find("Pointer");
    Run("wait 1");
    EXPECT_FLOAT_EQ(pointer->LocalScale().x, 1);

    // The marked prop loses its support and moves, which must shrink the pointer to a scale of 0.
    First("WoodPlankSmall")->DestroyObject();
    Run("wait 0.5");
    EXPECT_FLOAT_EQ(pointer->LocalScale().x, 0);
}

}  // namespace
}  // namespace Inkvale
