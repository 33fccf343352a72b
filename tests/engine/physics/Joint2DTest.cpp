/*
 * Checks that joints hold, limit and release bodies. Tie puts a joint on one body and connects it
 * to another, or to the world when the other is null, and Hook gives a kinematic body to hang
 * things from. The poses at the moment of tying matter, since limits and distances are counted
 * from them, so tests place and turn the bodies first.
 */
#include "PhysicsTest.h"
#include "engine/physics/FixedJoint2D.h"
#include "engine/physics/HingeJoint2D.h"

namespace Inkvale {
namespace {

class PhysicsJoints : public PhysicsTest {
protected:
    template <class Joint>
    static Ref<Joint> Tie(Rigidbody2D* body, Rigidbody2D* other, Vector2 anchor = {}) {
        const Ref<Joint> joint = body->sceneObject->AddComponent<Joint>();
        joint->SetConnectedBody(other);
        joint->SetAnchor(anchor);
        return joint;
    }

    static Ref<Rigidbody2D> Hook(Vector2 position) {
        const Ref<Rigidbody2D> hook = Crate(position, {2, 2});
        hook->SetBodyType(RigidbodyType2D::Kinematic);
        return hook;
    }
};

TEST_F(PhysicsJoints, AChainOfFifteenLinksHoldsASwingingCrate) {
    Ref<Rigidbody2D> above = Hook({0, 0});
    for (int i = 1; i <= 15; ++i) {
        const Ref<Rigidbody2D> link = SceneObject::Create("link")->AddComponent<Rigidbody2D>();
        link->SetMass(2);
        link->SetPosition({0, -4.0f * i});
        // Each link is pinned at its own centre, 4 units below the one above, so the fifteen links
        // reach 15 * 4 = 60 units down, where the crate's top is attached.
        Tie<HingeJoint2D>(link, above);
        above = link;
    }
    const Ref<Rigidbody2D> crate = Crate({0, -60 - Block / 2});
    Tie<HingeJoint2D>(crate, above, {0, Block / 2});
    crate->SetVelocity({120, 0});

    for (int frame = 0; frame < 1200; ++frame) {
        RunFrames();
        // The crate's top may be at most one unit further from the hook than the 60 units of
        // chain, in every frame of the swing.
        ASSERT_LT(glm::length(crate->transform->TransformPoint(Vector2(0, Block / 2))), 61);
    }
}

TEST_F(PhysicsJoints, AHingeStopsAtItsLimitCountedFromTheJoinedPose) {
    for (const float facing : {0.0f, 180.0f}) {
        const Ref<Rigidbody2D> arm = Crate({0, 0}, {20, 2});
        arm->transform->SetEulerAngles({0, facing, 0});
        // The arm is turned before it is tied, so the limits count from 10 degrees and not from 0.
        arm->SetRotation(10);
        Tie<HingeJoint2D>(arm, nullptr, {-10, 0})->SetLimits(-35, 20);
        RunSeconds(3);
        // Held at its left end, the arm falls clockwise to 10 - 35 = -25. Turned about the
        // vertical axis, the same anchor lies on the right, so the arm falls the other way, to 10
        // + 20 = 30.
        EXPECT_NEAR(arm->Rotation(), facing == 0 ? -25 : 30, 2.1f);
        Destroy(arm->sceneObject);
    }
}

TEST_F(PhysicsJoints, ASleeperFallsWhenWhatHeldItIsGoneAndNeverHangsOnTheWorld) {
    const std::function<void(Joint2D&)> ways[] = {
        [](Joint2D& joint) { joint.SetEnabled(false); },
        [](Joint2D& joint) { Destroy(&joint); },
        [](Joint2D& joint) { Destroy(joint.ConnectedBody()); },
        [](Joint2D& joint) { Destroy(joint.ConnectedBody()->sceneObject); },
        [](Joint2D& joint) { joint.ConnectedBody()->SetSimulated(false); },
        [](Joint2D& joint) {
            // Switching the hook's object off and on must not join the load again, unlike the
            // pause in simulation in the next test.
            joint.ConnectedBody()->sceneObject->SetActive(false);
            joint.ConnectedBody()->sceneObject->SetActive(true);
        },
    };
    float x = 0;
    for (const auto& release : ways) {
        // Each way gets a place of its own, because the hooks and loads of earlier ways are not
        // removed.
        x += 100;
        const Ref<Rigidbody2D> load = Crate({x, -30});
        const Ref<FixedJoint2D> joint = Tie<FixedJoint2D>(load, Hook({x, 0}));
        load->Sleep();
        RunFrames(5);
        EXPECT_EQ(Physics2D::JointCount(), 1);
        release(*joint);
        // The joint is gone at once, before another frame runs. The load was put to sleep, so it
        // must also be woken, or it would stay hanging in the air.
        EXPECT_EQ(Physics2D::JointCount(), 0);
        RunSeconds(1);
        EXPECT_LT(load->Position().y, -90) << "way " << &release - ways;
    }
}

TEST_F(PhysicsJoints, AJointHoldsAgainAfterAPauseInSimulationAndAWorldPinFollowsAJump) {
    const Ref<Rigidbody2D> hook = Hook({0, 0});
    const Ref<Rigidbody2D> load = Crate({20, 0});
    Tie<FixedJoint2D>(load, hook);
    const Ref<Rigidbody2D> sign = Crate({100, 0});
    Tie<HingeJoint2D>(sign, nullptr, {0, 5});
    RunFrames(5);

    hook->SetSimulated(false);
    hook->SetSimulated(true);
    sign->SetPosition({200, 40});
    RunSeconds(1);
    // The load is held again at its old offset of 20 from the hook, although the joint was not set
    // up anew.
    EXPECT_THAT(load->Position(), IsAt(20, 0, 0.2f));
    // The sign was moved while pinned to the world. The pin moves along with it instead of pulling
    // it back to (100, 0).
    EXPECT_THAT(sign->Position(), IsAt(200, 40, 0.1f));
}

TEST_F(PhysicsJoints, BodiesPutOnOnePointBeforeTheirFirstStepRegainTheirPlaces) {
    const Ref<Rigidbody2D> body = Crate({0, 0}, {4, 8});
    const Ref<Rigidbody2D> head = Crate({0, 7}, {6, 6});
    Tie<HingeJoint2D>(head, body, {0, -3})->SetLimits(-10, 10);
    // The joint was made while the head stood 7 above the body, half of 8 plus half of 6. Both are
    // now put on one point before any step, and the joint must push them apart to that distance
    // again.
    body->SetPosition({50, 50});
    head->SetPosition({50, 50});
    RunSeconds(0.5);
    EXPECT_NEAR(glm::distance(body->Position(), head->Position()), 7, 0.2f);
}

TEST_F(PhysicsJoints, AFixedJointWithItsOwnAnchorPullsTheOtherBodyOntoIt) {
    const Ref<Rigidbody2D> limb = Hook({0, 0});
    const Ref<Rigidbody2D> arrow = Arrow({3, 1}, {180, 0});
    arrow->SetRotation(150);
    const Ref<FixedJoint2D> joint = limb->sceneObject->AddComponent<FixedJoint2D>();
    joint->SetAutoConfigureConnectedAnchor(false);
    // With the automatic anchor off, this is the arrow's own centre, so the arrow is drawn from
    // (3, 1) onto the limb instead of keeping its offset.
    joint->SetConnectedAnchor({});
    joint->SetConnectedBody(arrow);
    limb->SetAngularVelocity(90);
    RunSeconds(1);
    EXPECT_THAT(arrow->Position(), IsAt(0, 0, 0.1f));
    // The angle between the two is kept: the limb turns by 90 degrees in a second, and 150 + 90 =
    // 240 reads as -120.
    EXPECT_NEAR(arrow->Rotation(), -120, 0.5f);
}

}  // namespace
}  // namespace Inkvale
