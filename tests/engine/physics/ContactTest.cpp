/*
 * Checks which enter and exit messages colliders get, in what order and how often, mostly with
 * bodies so fast that they cross others within one step. Listeners write to a common log, plus for
 * an enter and minus for an exit, with the listener's name first. TakeHeard returns that log, and
 * tests compare it with an exact text, so a doubled, missing or misplaced message fails.
 */
#include "PhysicsTest.h"
#include "engine/physics/EdgeCollider2D.h"

namespace Inkvale {
namespace {

using PhysicsContacts = PhysicsTest;

TEST_F(PhysicsContacts, AFastTriggerMeetsEverythingOnceAndInOrderAtAnyFrameRate) {
    // Box a stands at 60, b at 61.25 and e at 65, but they are created in another order. Messages
    // sorted by creation would not come out as abcde.
    for (const char name : std::string("ebdac")) Box({name}, {60 + 1.25f * (name - 'a'), 0}, {1, 10});
    Box("wall", {30, 0}, {1, 50});

    // At 7 frames per second the arrow covers about 57 units in a frame, so it meets all five
    // letter boxes close together in time.
    for (const int framesPerSecond : {7, 30, 60, 144}) {
        const Ref<Rigidbody2D> arrow = Arrow({0, 0}, {400, 0});
        std::string entered;
        Listen(arrow).onEnter = [&](Collider2D& other) { entered += other.Name(); };
        RunSeconds(0.5, framesPerSecond);
        EXPECT_EQ(entered, "wallabcde") << framesPerSecond;
        EXPECT_EQ(std::ranges::count(TakeHeard(), '-'), 6);
        Destroy(arrow->sceneObject);
    }
}

TEST_F(PhysicsContacts, ASpinningTriggerPassesAWallOnceWhereverTheStepsFall) {
    Box("wall", {30, 0}, {1, 50});
    for (int i = 0; i < 120; ++i) {
        // The starts are a quarter unit apart, so the wall is met at many phases of step and spin.
        // The last ones already overlap it: from 29.75 the shaft, 6 long, reaches past the wall's
        // face at 29.5.
        const Ref<Rigidbody2D> arrow = Arrow({i * 0.25f, 0}, {900, 0});
        arrow->GetComponent<BoxCollider2D>()->SetSize({6, 1});
        arrow->SetAngularVelocity(3000);
        Listen(arrow);
        RunFrames(5);
        EXPECT_EQ(TakeHeard(), "arrow+wall arrow-wall") << i;
        Destroy(arrow->sceneObject);
    }
}

TEST_F(PhysicsContacts, AKinematicTriggerFiresAgainstEveryKindOfColliderButItsOwn) {
    Box("bare", {10, 0}, {1, 1});
    Box("trigger", {20, 0}, {1, 1})->SetTrigger(true);
    Crate({30, 0}, {1, 1})->SetBodyType(RigidbodyType2D::Static);
    Crate({40, 0}, {1, 1})->SetBodyType(RigidbodyType2D::Kinematic);
    Crate({50, 0}, {1, 1})->Sleep();
    Crate({60, 0}, {1, 1})->SetSimulated(false);
    // A box on the Shooter layer is in the way too, but the arrow does not meet it.
    Box("shooter", {70, 0}, {1, 1})->sceneObject->SetLayer(Layer::Named("Shooter"));

    const Ref<Rigidbody2D> arrow = Arrow({0, 0}, {180, 0});
    arrow->SetBodyType(RigidbodyType2D::Kinematic);
    Box("shaft", {0, 0}, {1, 1}, arrow->transform)->SetTrigger(true);
    std::vector<float> met;
    Listen(arrow).onEnter = [&](Collider2D& other) { met.push_back(other.transform->Position().x); };
    RunSeconds(1);
    // The bodies may be static, kinematic or asleep, or missing altogether. The crate at 60 is
    // left out because it is not simulated, and the arrow's own shaft is not reported either.
    EXPECT_THAT(met, testing::ElementsAre(10, 20, 30, 40, 50));
}

TEST_F(PhysicsContacts, ALimbHearsBeforeTheArrowAndTheArrowHearsEvenIfTheLimbIsGoneByThen) {
    const Ref<Rigidbody2D> arrow = Arrow({0, 0}, {180, 0});
    const Ref<BoxCollider2D> limb = Box("limb", {10, 0}, {4, 4});
    limb->sceneObject->SetLayer(Layer::Named("Enemy"));
    Listen(arrow);
    // The limb switches itself off while it hears its enter. The arrow's enter must still follow,
    // and then one exit for each side.
    Listen(limb).onEnter = [&](Collider2D&) { limb->sceneObject->SetActive(false); };
    RunSeconds(0.5);
    EXPECT_EQ(TakeHeard(), "limb+arrow arrow+limb limb-arrow arrow-limb");
}

TEST_F(PhysicsContacts, AnArrowThatStopsInAWallMissesWhatLiesBehindItInTheSameStep) {
    const Ref<Rigidbody2D> arrow = Arrow({0, 0}, {900, 0});
    Box("wall", {4, 0}, {1, 9});
    Box("enemy", {9, 0}, {1, 9});
    // At 900 units per second the enemy is reached about a hundredth of a second after the wall.
    // Once the arrow is taken out of the simulation, contacts further along the same step must not
    // be sent.
    Listen(arrow).onEnter = [&](Collider2D&) { arrow->SetSimulated(false); };
    RunFrames(3);
    EXPECT_EQ(TakeHeard(), "arrow+wall arrow-wall");
}

TEST_F(PhysicsContacts, AWrittenPositionIsAJumpButAMoveIsSwept) {
    const Ref<Rigidbody2D> arrow = Arrow({0, 0}, {});
    Box("wall", {50, 0}, {1, 9});
    Listen(arrow);
    RunFrames();
    arrow->SetPosition({100, 0});
    RunFrames();
    arrow->transform->SetPosition(Vector2(0, 0));
    RunFrames();
    // Both jumps pass over the wall at 50 and land clear of it. Setting the position on the body
    // or on its transform makes no difference.
    EXPECT_EQ(TakeHeard(), "");

    arrow->MovePosition({100, 0});
    RunFrames();
    EXPECT_EQ(TakeHeard(), "arrow+wall arrow-wall");
    EXPECT_THAT(arrow->Position(), IsAt(100, 0));
}

TEST_F(PhysicsContacts, AFollowerIsSweptWithItsBodyButNotAlongATeleport) {
    const Ref<Rigidbody2D> bone = SceneObject::Create("bone")->AddComponent<Rigidbody2D>();
    bone->SetGravityScale(0);
    bone->SetVelocity({600, 0});
    const Ref<BoxCollider2D> limb = Box("limb", {}, {1, 1});
    limb->SetTrigger(true);
    // The limb has no body of its own and is put at the bone's place whenever bodies have moved,
    // so it has to be swept along the bone's path.
    Physics2D::OnBodiesMoved().Add(limb.Get(), [=] { limb->transform->SetPosition(bone->Position()); });
    Box("portal", {5, 0}, {1, 9});
    Box("wall", {50, 0}, {1, 9});
    // In one frame of 0.1 seconds the bone would travel 60 units, past both boxes. The portal
    // sends it to 100 instead, and the limb must not be swept over the wall at 50 on its way
    // there.
    Listen(limb).onEnter = [&](Collider2D&) { bone->SetPosition({100, 0}); };
    RunFrames(1, 0.1);
    EXPECT_EQ(TakeHeard(), "limb+portal limb-portal");
}

TEST_F(PhysicsContacts, EveryWayOfLeavingSendsOneExitWithinTheFrame) {
    const std::function<void(Collider2D&, Collider2D&)> ways[] = {
        [](Collider2D& crate, Collider2D&) { crate.SetEnabled(false); },
        [](Collider2D& crate, Collider2D&) { crate.sceneObject->SetActive(false); },
        [](Collider2D& crate, Collider2D&) { Destroy(crate.sceneObject); },
        [](Collider2D& crate, Collider2D&) { Destroy(crate.sceneObject, 0.001f); },
        [](Collider2D& crate, Collider2D&) { crate.AttachedRigidbody()->SetSimulated(false); },
        [](Collider2D& crate, Collider2D&) { crate.sceneObject->SetLayer(Layer::Named("Rope")); },
        [](Collider2D& crate, Collider2D& pool) { Physics2D::IgnoreCollision(&crate, &pool); },
    };
    for (const bool isTrigger : {true, false}) {
        const Ref<BoxCollider2D> pool = Box("pool", {0, -5}, {50, 10});
        pool->SetTrigger(isTrigger);
        Listen(pool);
        for (const auto& leave : ways) {
            const Ref<SceneObject> crate = Crate({0, Block / 2})->sceneObject;
            RunFrames(5);
            leave(*crate->GetComponent<Collider2D>(), *pool);
            // The crate starts resting on the pool's top at y = 0. The log is emptied here, so the
            // next check sees only what leaving caused.
            EXPECT_EQ(TakeHeard(), "pool+crate");
            RunFrames();
            EXPECT_EQ(TakeHeard(), "pool-crate") << "way " << &leave - ways << ", trigger " << isTrigger;
            Destroy(crate);
        }
        Destroy(pool->sceneObject);
    }
}

TEST_F(PhysicsContacts, ACollisionCarriesItsPointsAndTheSpeedBeforeTheImpact) {
    ContactProbe& floor = Listen(Floor());
    const Ref<Rigidbody2D> crate = Crate({3, 20});
    crate->SetGravityScale(0);
    crate->SetVelocity({0, -100});
    ContactProbe& probe = Listen(crate);
    RunSeconds(0.5);

    // The relative velocity is the other side's minus the listener's own, from before the impact:
    // 0 - (-100) = 100 for the crate and the reverse for the floor.
    EXPECT_THAT(probe.lastCollision.relativeVelocity, IsAt(0, 100));
    EXPECT_THAT(floor.lastCollision.relativeVelocity, IsAt(0, -100));
    ASSERT_EQ(probe.lastCollision.Contacts().size(), 2u);
    EXPECT_NEAR(probe.lastCollision.points[0].point.y, 0, 0.2f);
    // The normal points away from the floor, towards the crate that is listening.
    EXPECT_THAT(probe.lastCollision.points[0].normal, IsAt(0, 1));
}

TEST_F(PhysicsContacts, APairIsOneContactAcrossPiecesRebuildsAndTheLossOfABody) {
    const Ref<EdgeCollider2D> wall = SceneObject::Create("wall")->AddComponent<EdgeCollider2D>();
    // The corners at -2 and 2 put several edges under the crate, which must still count as one
    // contact with the wall.
    wall->SetPoints({{-50, 0}, {-2, 0}, {2, 0}, {50, 0}, {0, -9}, {-50, 0}});
    const Ref<Rigidbody2D> crate = Crate({0, 8});
    const Ref<BoxCollider2D> limb = Box("limb", {0, 8}, {4, 20}, crate->transform);
    limb->SetTrigger(true);
    Listen(wall);
    RunSeconds(2);
    // The limb is 20 high around y = 8, so it reaches down to -2 and touches the wall from the
    // start. The crate has to fall first.
    EXPECT_EQ(TakeHeard(), "wall+limb wall+crate");

    wall->SetPoints({{-60, 0}, {60, 0}, {0, -9}, {-60, 0}});
    RunSeconds(1);
    // New points rebuild the wall's shape under the resting crate, but the pair goes on touching,
    // so neither an exit nor a second enter is sent.
    EXPECT_EQ(TakeHeard(), "");
    EXPECT_THAT(crate->Position(), IsAt(0, Block / 2, 0.2f));

    // Destroys the body alone and leaves the object with its colliders. The solid crate parts from
    // the wall, while the trigger limb goes on touching it and sends no exit.
    Destroy(crate);
    RunSeconds(1);
    EXPECT_EQ(TakeHeard(), "wall-crate");
}

TEST_F(PhysicsContacts, PoolingEndsAnIgnoredPair) {
    const Ref<BoxCollider2D> floor = Floor();
    const Ref<Rigidbody2D> crate = Crate({0, 7});
    Physics2D::IgnoreCollision(floor, crate->GetComponent<Collider2D>());
    RunSeconds(1);
    EXPECT_LT(crate->Position().y, -20);

    // Going inactive and back, as a pooled object does, clears the ignored pair, so this time the
    // crate lands on the floor.
    crate->sceneObject->SetActive(false);
    crate->SetPosition({0, 7});
    crate->sceneObject->SetActive(true);
    RunSeconds(1);
    EXPECT_THAT(crate->Position(), IsAt(0, Block / 2, 0.1f));
}

}  // namespace
}  // namespace Inkvale
