/*
 * Checks how rigid bodies move, rest, sleep and wake under the engine's fixed steps. Each test
 * builds a small world with the fixture's helpers, runs frames or seconds, and compares positions
 * and velocities with values worked out by hand. Those values rest on steps of 1/60 s, a gravity
 * of 150 units per second squared and the crates' mass of 10, so a change to the physics settings
 * shifts many of them at once.
 */
#include "PhysicsTest.h"
#include "engine/base/FrameLoop.h"
#include "engine/base/Time.h"

namespace Inkvale {
namespace {

using PhysicsBodies = PhysicsTest;

TEST_F(PhysicsBodies, AStackOfTenCratesStandsStillForAMinute) {
    Floor();
    std::vector<Ref<Rigidbody2D>> stack;
    // The crates start exactly touching, with centres at 6.4, 19.2 and so on up to 121.6, so any
    // drift comes from the solver and not from a first fall.
    for (int i = 0; i < 10; ++i) stack.push_back(Crate({0, Block * (i + 0.5f)}));
    RunSeconds(60);
    for (int i = 0; i < 10; ++i) {
        EXPECT_THAT(stack[i]->Position(), IsAt(0, Block * (i + 0.5f), 0.2f));
        EXPECT_TRUE(stack[i]->IsSleeping());
    }
}

TEST_F(PhysicsBodies, ARiderStaysOnAMovedPlankOfEitherType) {
    for (const RigidbodyType2D type : {RigidbodyType2D::Kinematic, RigidbodyType2D::Dynamic}) {
        // The plank's top is at y = 0, where the rider's underside starts.
        const Ref<Rigidbody2D> plank = Crate({0, -2}, {40, 4});
        plank->SetMass(200);
        plank->SetBodyType(type);
        const Ref<Rigidbody2D> rider = Crate({0, Block / 2});
        // The rider begins asleep, so the plank's motion also has to wake it.
        rider->Sleep();

        for (int step = 1; step <= 600; ++step) {
            // The swing starts at 0 with no speed, so the first goal is close to the plank's own
            // place and the rider is not jerked off. It ranges from 0 to 2, which carries the
            // plank up to 40 sideways and 20 upwards.
            const float swing = 1 - std::cos(step / 60.0f);
            const Vector2 goal(20 * swing, 10 * swing - 2);
            plank->MovePosition(goal);
            plank->MoveRotation(0);
            RunFrames();
            ASSERT_THAT(plank->Position(), IsNear(goal, 0.02f));
        }
        EXPECT_THAT(rider->Position() - plank->Position(), IsAt(0, 2 + Block / 2, 0.3f));
        // Both go before the next body type is tried, because the next pair starts in the same
        // place.
        Destroy(plank->sceneObject);
        Destroy(rider->sceneObject);
    }
}

TEST_F(PhysicsBodies, AMoveIgnoresGravityAndDragAndKeepsTheVelocityThatWasSet) {
    const Ref<Rigidbody2D> body = Crate({0, 0});
    // The offset moves the collider's centre away from the body's origin. A turn about that centre
    // would swing the origin aside, yet the position must still come out as (3, 1).
    body->GetComponent<Collider2D>()->SetOffset({5, 0});
    body->SetDrag(4);
    body->MovePosition({3, 1});
    body->MoveRotation(170);
    body->SetVelocity({0, 180});
    RunFrames();
    EXPECT_THAT(body->Position(), IsAt(3, 1));
    EXPECT_NEAR(body->Rotation(), 170, 0.01f);
    // The move itself leaves no trace in either velocity: not the speed needed to get there, nor
    // that of the turn by 170 degrees.
    EXPECT_THAT(body->Velocity(), IsAt(0, 180));
    EXPECT_EQ(body->AngularVelocity(), 0);

    body->SetDrag(0);
    RunFrames();
    // With no move pending gravity acts again and takes 150 / 60 = 2.5 in one step.
    EXPECT_THAT(body->Velocity(), IsAt(0, 177.5f));
}

TEST_F(PhysicsBodies, MassSurvivesChangesOfShapeAndType) {
    const Ref<Rigidbody2D> body = Crate({0, 0});
    body->SetGravityScale(0);
    RunFrames();
    body->SetBodyType(RigidbodyType2D::Static);
    // A static body still reports the mass it was given and must bring it back when it turns
    // dynamic.
    EXPECT_EQ(body->Mass(), 10);
    body->SetBodyType(RigidbodyType2D::Dynamic);
    body->GetComponent<BoxCollider2D>()->SetSize({6, 6});
    RunFrames();

    // Speed is 60 / 10 = 6. The resized box has an inertia of 10 * (36 + 36) / 12 = 60, and the
    // push one unit off centre gives an angular impulse of 60, so it turns at 1 radian per second.
    // The inertia of the old size would give only about 13 degrees.
    body->AddForceAtPosition({0, 60}, {1, 0}, ForceMode2D::Impulse);
    EXPECT_THAT(body->Velocity(), IsAt(0, 6));
    EXPECT_NEAR(body->AngularVelocity(), RadiansToDegrees, 4);
    // A plain force acts for one step only: 600 / 10 / 60 = 1. If it lasted all three frames, the
    // speed would be 3.
    body->AddForce({600, 0});
    RunFrames(3);
    EXPECT_THAT(body->Velocity(), IsAt(1, 6));
}

TEST_F(PhysicsBodies, AStackThatStartsAsleepFallsOnceItsSupportGoes) {
    const std::function<void(Collider2D&)> ways[] = {
        [](Collider2D& support) { support.SetEnabled(false); },
        [](Collider2D& support) { Destroy(support.sceneObject); },
        [](Collider2D& support) { support.SetTrigger(true); },
        [](Collider2D& support) { support.transform->SetPosition(Vector2(0, 900)); },
    };
    float x = 0;
    for (const auto& remove : ways) {
        // Each way gets a column of its own, out of reach of what the earlier ones left behind.
        x += 100;
        const Ref<BoxCollider2D> support = Box("support", {x, -5}, {20, 10});
        // The crates hang 0.2 above their support and are put to sleep there, so they never settle
        // by falling first.
        Crate({x, 0.5f * Block + 0.2f})->Sleep();
        const Ref<Rigidbody2D> top = Crate({});
        top->SetPosition({x, 1.5f * Block + 0.2f});
        top->Sleep();
        RunSeconds(1);
        EXPECT_TRUE(top->IsSleeping());
        // The top crate does not touch the support, so the waking has to pass through the crate
        // below it.
        remove(*support);
        RunSeconds(1);
        // One second of free fall is about 75 units, far below -20. The pointer difference gives
        // the index of the way that failed.
        EXPECT_LT(top->Position().y, -20) << "way " << &remove - ways;
    }
}

TEST_F(PhysicsBodies, AnUnsimulatedBodyKeepsItsVelocityAndAPooledOneDoesNot) {
    const Ref<Rigidbody2D> body = Arrow({0, 0}, {60, 0});
    body->SetSimulated(false);
    RunSeconds(1);
    // An unsimulated body is taken out of the world and not merely held still.
    EXPECT_EQ(Physics2D::BodyCount(), 0);
    body->SetSimulated(true);
    RunSeconds(1);
    // Only the second of the two seconds moved it, at the velocity it had before.
    EXPECT_THAT(body->Position(), IsAt(60, 0));

    body->sceneObject->SetActive(false);
    // Deactivating clears the velocity, so a reused object does not start with its former speed.
    // What is set while it is inactive does count once it is active again.
    EXPECT_THAT(body->Velocity(), IsAt(0, 0));
    body->SetVelocity({0, 5});
    body->sceneObject->SetActive(true);
    RunSeconds(1);
    EXPECT_THAT(body->Position(), IsAt(60, 5));
}

TEST_F(PhysicsBodies, FrozenAxesHoldAgainstGravityAndPushes) {
    const struct {
        RigidbodyConstraints2D constraints;
        bool movesX, movesY, turns;
    } cases[] = {{RigidbodyConstraints2D::None, true, true, true},
                 {RigidbodyConstraints2D::FreezePositionX, false, true, true},
                 {RigidbodyConstraints2D::FreezePositionY, true, false, true},
                 {RigidbodyConstraints2D::FreezeRotation, true, true, false},
                 {RigidbodyConstraints2D::FreezeAll, false, false, false}};
    for (const auto& row : cases) {
        const Ref<Rigidbody2D> body = Crate({0, 0});
        body->SetConstraints(row.constraints);
        // A push 2 above the centre gives both sideways speed and a turn, and gravity adds the
        // fall. Every row thus tries all three motions, and only the frozen ones may be missing.
        body->AddForceAtPosition({200, 0}, {0, 2}, ForceMode2D::Impulse);
        RunSeconds(0.5);
        EXPECT_EQ(std::abs(body->Position().x) > 0.01f, row.movesX) << EnumName(row.constraints);
        EXPECT_EQ(std::abs(body->Position().y) > 0.01f, row.movesY) << EnumName(row.constraints);
        EXPECT_EQ(std::abs(body->Rotation()) > 0.01f, row.turns) << EnumName(row.constraints);
        Destroy(body->sceneObject);
    }
}

TEST_F(PhysicsBodies, AMirroredFigureReadsUprightAndKeepsFacingLeftAsItTurns) {
    // Half a turn about y mirrors the child to x = -5. Its width of 2 * 2 spans -7 to -3, so the
    // ray from the left meets it at -7.
    const Ref<Rigidbody2D> body =
        Spawn(R"({"rotation": [0, 180, 0], "Rigidbody2D": {"gravityScale": 0, "angularDrag": 0},
        "children": [{"name": "Nose", "position": [5, 0], "scale": 2, "BoxCollider2D": {"size": [2, 1]}}]})")
            ->GetComponent<Rigidbody2D>();
    // The half turn about y must not leak into the body's angle, which is a turn in the plane.
    EXPECT_NEAR(body->Rotation(), 0, 0.001f);
    EXPECT_NEAR(Physics2D::Raycast({-20, 0}, {1, 0})->point.x, -7, 0.01f);

    body->SetAngularVelocity(-40);
    RunSeconds(1);
    EXPECT_NEAR(body->Rotation(), -40, 0.01f);
    body->SetRotation(0);
    // Setting the angle keeps the mirroring, so right still points to the left.
    EXPECT_THAT(body->transform->Right(), IsAt(-1, 0));
}

TEST_F(PhysicsBodies, ASleepingBodyIsNotCarriedOffByAFallingParentButAKinematicOneIs) {
    const Ref<Rigidbody2D> sleeper = Crate({50, 0});
    const Ref<Rigidbody2D> passenger = Crate({100, 0});
    const Ref<Rigidbody2D> parent = Crate({0, 0});
    sleeper->transform->SetParent(parent->transform);
    sleeper->Sleep();
    passenger->transform->SetParent(parent->transform);
    passenger->SetBodyType(RigidbodyType2D::Kinematic);
    RunSeconds(1);
    // The sleeper holds its place in the world although its parent fell, while the kinematic
    // passenger goes down with the parent.
    EXPECT_THAT(sleeper->Position(), IsAt(50, 0));
    EXPECT_THAT(passenger->Position(), IsAt(100, parent->Position().y));
}

TEST_F(PhysicsBodies, ABallRestsInAConcaveCupAndInsideAMovedEdgeLoop) {
    // The cup's sides rise at 45 degrees from (0, 5). A ball of radius 2 touching both has its
    // centre 2 * sqrt(2) above that tip, at about 7.83.
    Spawn(R"({"PolygonCollider2D": {"points": [[-20,20],[-15,20],[0,5],[15,20],[20,20],[20,0],[-20,0]]}})");
    // The point [9, 0] is given twice, so the loop holds an edge of no length.
    const Ref<SceneObject> room =
        Spawn(R"({"EdgeCollider2D": {"points": [[-9,0],[-9,50],[9,50],[9,0],[9,0],[-9,0]]}})");
    // The frame lets the room settle where it was made, so the move afterwards has to carry its
    // edges along.
    RunFrames();
    room->transform->SetPosition(Vector2(100, 0));
    const Ref<SceneObject> inCup =
        Spawn(R"({"position": [6, 30], "Rigidbody2D": {"drag": 1}, "CircleCollider2D": {"radius": 2}})");
    const Ref<SceneObject> inRoom =
        Spawn(R"({"position": [100, 30], "Rigidbody2D": {}, "CircleCollider2D": {"radius": 2}})");
    // This is 15 units a step, several times the ball's size, and it must still not pass through
    // the floor.
    inRoom->GetComponent<Rigidbody2D>()->SetVelocity({0, -900});
    RunSeconds(5);
    EXPECT_THAT(inCup->transform->Position(), IsAt(0, 5 + 2 * std::sqrt(2.0f), 0.2f));
    EXPECT_THAT(inRoom->transform->Position(), IsAt(100, 2, 0.2f));
}

TEST_F(PhysicsBodies, ShapesOfNoSizeAndStepsOfNoLengthAreHarmless) {
    Floor();
    const Ref<Rigidbody2D> body = Crate({0, 20});
    // The scales run from nothing through slivers to a mirrored box. The last one has full size
    // again, so the crate can land properly at the end.
    for (const Vector3& scale :
         {Vector3(0), Vector3(1, 0, 1), Vector3(0.004f), Vector3(1, 0.005f, 1), Vector3(0.02f), Vector3(-1, 1, 1)}) {
        body->transform->SetLocalScale(scale);
        RunFrames();
    }
    // The move is asked for while a step has no length. It must neither divide by zero nor be
    // lost: the crate ends at x = 5.
    Time::SetFixedDeltaTime(0);
    body->MovePosition({5, 20});
    RunFrames();
    Time::SetFixedDeltaTime(1.0f / 60);
    RunSeconds(2);
    EXPECT_THAT(body->Position(), IsAt(5, Block / 2, 0.1f));
}

TEST_F(PhysicsBodies, ABodysMaterialMakesItBounce) {
    Floor();
    const Ref<Rigidbody2D> body = Crate({0, 10});
    body->SetGravityScale(0);
    // The body is already in the world when its material changes, so the new bounciness must reach
    // a collider that exists.
    RunFrames();
    body->SetMaterial(PhysicsMaterial2D{.bounciness = 0.5f});
    body->SetVelocity({0, -100});
    RunSeconds(0.5);
    // Half of the 100 comes back as upward speed, and without gravity it stays at 50.
    EXPECT_THAT(body->Velocity(), IsAt(0, 50, 1));
}

TEST_F(PhysicsBodies, DrawingSeesEvenMotionBetweenStepsWhileTheGameSeesOnlySteps) {
    const Ref<Rigidbody2D> arrow = Arrow({0, 0}, {240, 0});
    std::vector<float> drawn;
    FrameLoop::On(FramePhase::Draw).Add(arrow.Get(), [&] { drawn.push_back(arrow->transform->Position().x); });
    // Four frames of 1/240 s make one step of 1/60 s. The arrow covers 4 units a step, so drawing
    // should see 1 unit a frame while the game sees multiples of 4.
    RunFrames(4, 1.0 / 240);
    drawn.clear();
    for (int frame = 0; frame < 12; ++frame) {
        RunFrames(1, 1.0 / 240);
        EXPECT_NEAR(std::remainder(arrow->Position().x, 4), 0, 0.001f);
    }
    for (size_t i = 1; i < drawn.size(); ++i) EXPECT_NEAR(drawn[i] - drawn[i - 1], 1, 0.01f);

    // A jump must be drawn at once at its goal, with no blend from the old place.
    arrow->SetPosition({500, 0});
    RunFrames(1, 1.0 / 240);
    EXPECT_EQ(drawn.back(), 500);
}

}  // namespace
}  // namespace Inkvale
