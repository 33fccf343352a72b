/*
 * Tests handing an animated figure over to physics: the start without a jump, the fall, followers,
 * torn joints and removal. The fixture spawns an enemy above a floor, plays a clip for a moment
 * and then makes it go limp. Most checks are geometric: they compare the world pose before and
 * after, or measure how far bones have drifted from their joints. The floor and the random-looking
 * clip poses matter only as starting points, so the limits are tolerances rather than exact
 * results.
 */
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonRagdoll2D.h"
#include "support/EngineTest.h"

namespace Inkvale {
namespace {

class SkeletonRagdoll2DTest : public EngineTest {
protected:
    // The box is 20 high and centred at -10, so the floor's surface is at y = 0.
    SkeletonRagdoll2DTest() { Spawn(R"({"position": [0, -10], "BoxCollider2D": {"size": [600, 20]}})"); }

    /// An enemy some way above the floor, in the middle of a clip.
    void SpawnEnemy(bool facesLeft, std::string_view clip = "enemy_dance_jig") {
        // Empty on the first call; later ones replace the enemy of the previous round, so that its
        // bodies do not get in the way.
        Destroy(enemy);
        enemy = Spawn(R"({
            "position": [5, 12],
            "SkeletonAnimation": {"skeletonData": "rigs/humanoid", "initialSkinName": "enemy_red"},
            "SkeletonRagdoll2D": {},
            "children": [{"name": "Hat", "BoneFollower": {"boneName": "head"}}]
        })");
        // Facing left is half a turn about y, which mirrors the figure and with it the angles that
        // the bodies have to follow.
        enemy->transform->SetEulerAngles({0, facesLeft ? 180 : 0, 0});
        animation = enemy->GetComponent<SkeletonAnimation>();
        ragdoll = enemy->GetComponent<SkeletonRagdoll2D>();
        animation->GetAnimationState()->SetAnimation(0, clip, true);
        RunSeconds(0.3);
    }

    void GoLimp() {
        // Clearing the tracks freezes the pose that the bodies take over. The bounds skin is on
        // only while Apply runs, and the visible skin comes back before a frame can show the
        // change.
        animation->GetAnimationState()->ClearTracks();
        animation->GetSkeleton()->SetSkin("bounds");
        ragdoll->Apply();
        animation->GetSkeleton()->SetSkin("enemy_red");
    }

    /// Three points of each bone, which together fix its whole pose.
    std::vector<Vector2> Pose() const {
        std::vector<Vector2> points;
        for (const Bone& bone : animation->GetSkeleton()->Bones()) {
            for (const Vector2& point : {Vector2(0, 0), Vector2(3, 0), Vector2(0, 3)}) {
                // Goes through the bone and then through the object, so a shift, turn or mirroring
                // of either one shows up.
                points.push_back(enemy->transform->TransformPoint(bone.World().Point(point)));
            }
        }
        return points;
    }

    float FarthestMoveFrom(const std::vector<Vector2>& before) const {
        const std::vector<Vector2> now = Pose();
        float farthest = 0;
        // Compares by index, which needs both poses to list the same bones in the same order.
        for (std::size_t i = 0; i < now.size(); ++i) farthest = std::max(farthest, glm::distance(now[i], before[i]));
        return farthest;
    }

    // Measures how far a bone is from where its parent's pose would place it. Intact joints give
    // nearly zero.
    float WidestJointGap() const {
        float widest = 0;
        for (const Ref<Rigidbody2D>& body : ragdoll->Rigidbodies()) {
            // Bodies are named after the bones they move, which is how the two are matched.
            const Bone& bone = *animation->FindBone(body->Name());
            // The root body has no joint to a parent, so its distance would mean nothing here.
            if (body == ragdoll->RootRigidbody()) continue;
            widest = std::max(widest, glm::distance(bone.WorldPosition(), bone.Parent()->World().Point(bone.position)));
        }
        return widest;
    }

    Vector2 BonePosition(std::string_view name) const {
        return animation->BoneToWorldPosition(animation->FindBone(name));
    }

    Ref<SceneObject> enemy;
    Ref<SkeletonAnimation> animation;
    Ref<SkeletonRagdoll2D> ragdoll;
};

TEST_F(SkeletonRagdoll2DTest, TakesOverWithoutAJumpFallsAndComesToRestInOnePiece) {
    // Two directions, four clips and three blows make 24 falls, each with a new enemy.
    for (const bool facesLeft : {false, true}) {
        for (const char* clip : {"enemy_idle", "enemy_dance_jig", "enemy_panic", "enemy_angry"}) {
            for (const float blow : {0.0f, 90.0f, -250.0f}) {
                SCOPED_TRACE(fmt::format("{}, facing left: {}, blow {}", clip, facesLeft, blow));
                SpawnEnemy(facesLeft, clip);
                const std::vector<Vector2> animated = Pose();
                GoLimp();
                ASSERT_EQ(ragdoll->Rigidbodies().size(), 10u);
                // No time has passed yet, so the bodies must reproduce the animated pose almost
                // exactly; after one frame a little movement is fine.
                EXPECT_LT(FarthestMoveFrom(animated), 0.001f);
                RunFrames();
                EXPECT_LT(FarthestMoveFrom(animated), 0.25f);

                ragdoll->GetRigidbody("head")->AddForce({blow, 0}, ForceMode2D::Impulse);
                RunSeconds(3);
                const std::vector<Vector2> fallen = Pose();
                RunSeconds(0.5);
                // After three seconds the figure must have settled: no point may move 0.1 in
                // another half second.
                EXPECT_LT(FarthestMoveFrom(fallen), 0.1f);
                EXPECT_LT(WidestJointGap(), 0.2f);
                // The neck of a standing figure is at 15; a fallen one may lean on its arms.
                EXPECT_THAT(BonePosition("head").y, testing::AllOf(testing::Gt(1), testing::Lt(12)));
            }
        }
    }
}

TEST_F(SkeletonRagdoll2DTest, FollowersAndFaceClipsGoAlongWithTheBodies) {
    SpawnEnemy(true);
    GoLimp();
    // Clips keep playing while limp. This one must not pull bones away from their bodies, but the
    // face clip on track 1 still has to change the attachment.
    animation->GetAnimationState()->SetAnimation(0, "enemy_laugh", true);
    animation->GetAnimationState()->SetAnimation(1, "face_death", true);
    const Vector2 rootStart = ragdoll->RootRigidbody()->Position();
    RunSeconds(0.5);

    const Vector2 head = ragdoll->GetRigidbody("head")->Position();
    EXPECT_LT(glm::distance(BonePosition("head"), head), 0.001f);
    EXPECT_LT(glm::distance(Vector2(enemy->transform->Find("Hat")->Position()), head), 0.001f);
    EXPECT_EQ(animation->GetSkeleton()->FindSlot("face")->GetAttachment()->name, "out");
    const Vector2 travelled = ragdoll->RootRigidbody()->Position() - rootStart;
    // The object began at (5, 12), and the estimate has to shift from there by exactly as much as
    // the root body did.
    EXPECT_LT(glm::distance(Vector2(ragdoll->EstimatedSkeletonPosition()), Vector2(5, 12) + travelled), 0.001f);
}

TEST_F(SkeletonRagdoll2DTest, JointsRecoverWhenAllBodiesArePutOnOnePoint) {
    SpawnEnemy(false);
    GoLimp();
    RunFrames(5);
    // With all bodies on one point the joints are stretched and the shapes overlap completely, a
    // hard case for the solver.
    for (const Ref<Rigidbody2D>& body : ragdoll->Rigidbodies()) body->SetPosition({-40, 50});
    RunSeconds(0.4);
    EXPECT_LT(WidestJointGap(), 0.3f);
    // The bodies must come apart without being flung away from where they were put.
    EXPECT_NEAR(ragdoll->RootRigidbody()->Position().x, -40, 10);
}

TEST_F(SkeletonRagdoll2DTest, ALimbCanComeLooseOrVanish) {
    SpawnEnemy(false);
    GoLimp();
    const Ref<Rigidbody2D> arm = ragdoll->GetRigidbody("arm_front");
    // With its hinge off, only the blow decides where the arm goes; the hand, further down the
    // same limb, has to travel with it.
    arm->GetComponent<HingeJoint2D>()->SetEnabled(false);
    arm->AddForce({400, 200}, ForceMode2D::Impulse);
    ragdoll->GetRigidbody("head")->sceneObject->SetActive(false);
    RunSeconds(0.5);
    EXPECT_GT(BonePosition("hand_front").x - BonePosition("body_char").x, 30);
    // The face hangs on the head, whose body is switched off, so its bone is shrunk to nothing and
    // has no axis left.
    EXPECT_EQ(animation->FindBone("face")->World().xAxis, Vector2(0));
}

TEST_F(SkeletonRagdoll2DTest, RemovalFreesPhysicsAtOnceAndTheFigureCanFallAgain) {
    SpawnEnemy(true);
    const std::vector<Vector2> standing = Pose();
    GoLimp();
    RunSeconds(1);
    const int bodyCount = Physics2D::BodyCount();
    ragdoll->Remove();
    EXPECT_FALSE(ragdoll->IsActive());
    EXPECT_FALSE(ragdoll->GetRigidbody("head"));
    // No frame runs between Remove and this check, so the ten bodies and their joints must be gone
    // at once. Comparing with the earlier count leaves other bodies, such as the floor's, out of
    // it.
    EXPECT_EQ(Physics2D::BodyCount(), bodyCount - 10);
    EXPECT_EQ(Physics2D::JointCount(), 0);
    // Removal brings back the pose from before the fall, not the one on the floor.
    EXPECT_LT(FarthestMoveFrom(standing), 0.001f);

    GoLimp();
    RunSeconds(1);
    // Ten bodies need nine joints, one for each except the root. More would mean that the first
    // ragdoll left some behind.
    EXPECT_EQ(Physics2D::JointCount(), 9);
    // Switching the object off must end the ragdoll just as Remove does.
    enemy->SetActive(false);
    EXPECT_FALSE(ragdoll->IsActive());
}

}  // namespace
}  // namespace Inkvale
