/*
 * Tests the components that put a skeleton into the scene, and followers that copy a bone's pose
 * to their own transform. Two small rigs have a bone called tip at known places, so that expected
 * positions can be worked out by hand. The last two tests play clips of the real humanoid rig and
 * measure its bones instead.
 */
#include "engine/assets/Assets.h"
#include "engine/skeleton/BoneFollower.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "support/EngineTest.h"

namespace Inkvale {
namespace {

class SkeletonAnimationTest : public EngineTest {
protected:
    SkeletonAnimationTest() {
        AddDocument("rigs/pointer", R"({
            "bones": {"tip": {"at": [3, 4], "rotation": 30}},
            "clips": {"rise": {"tip.move": "0 0 0, 1 0 10 Linear"}}
        })");
        AddDocument("rigs/other", R"({"bones": {"root": {}, "tip": {"parent": "root", "at": [7, 0]}}})");
    }

    Ref<SkeletonAnimation> SpawnArcher() {
        return Spawn(R"({"SkeletonAnimation": {"skeletonData": "rigs/humanoid"}})")->GetComponent<SkeletonAnimation>();
    }
};

// Compares x and y only, within 0.01; a z in the tested vector is ignored.
MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "which is at " << arg.x << ", " << arg.y;
    return glm::distance(Vector2(arg), Vector2(x, y)) < 0.01f;
}

TEST_F(SkeletonAnimationTest, FollowersInheritMirroringWhereverTheyHang) {
    const Ref<SceneObject> figure = Spawn(R"({"position": [10, 0], "rotation": [0, 180, 0], "scale": 2,
        "SkeletonAnimation": {"skeletonData": "rigs/pointer"},
        "children": [{"name": "Inside", "BoneFollower": {"boneName": "tip"}}]})");
    // Hangs under no parent, so it has to take position, scale and mirroring from the figure's
    // world pose, while Inside gets them through its parent.
    const Ref<BoneFollower> outside = SceneObject::Create("Outside")->AddComponent<BoneFollower>();
    outside->SetSkeletonAnimation(figure->GetComponent<SkeletonAnimation>());
    EXPECT_FALSE(outside->SetBone("toe"));
    EXPECT_TRUE(outside->SetBone("tip"));

    for (const Transform* follower : {figure->transform->Find("Inside").Get(), outside->transform}) {
        // The tip at (3, 4) is doubled and mirrored from x = 10: 10 - 6 = 4 and 8. Its angle of 30
        // then points to (-cos 30, sin 30).
        EXPECT_THAT(follower->Position(), IsAt(4, 8));
        EXPECT_THAT(follower->Right(), IsAt(-0.866f, 0.5f));
    }
}

TEST_F(SkeletonAnimationTest, AFollowerOnACanvasMovesInCanvasUnits) {
    const Ref<SceneObject> figure = Spawn(R"({"rect": {},
        "SkeletonGraphic": {"skeletonData": "rigs/pointer", "startingAnimation": "rise", "unitSize": 10},
        "children": [{"name": "Fx", "rect": {}, "BoneFollower": {"boneName": "tip"}}]})");
    RunFrames(30);
    // After half a second rise has added 5 to the tip's y, so at 10 canvas units each (3, 4 + 5)
    // becomes (30, 90).
    EXPECT_THAT(figure->transform->Find("Fx")->LocalPosition(), IsAt(30, 90));
}

TEST_F(SkeletonAnimationTest, AHandlerCanRebuildWithOtherDataAndFollowersCarryOn) {
    const Ref<SceneObject> figure = Spawn(R"({
        "SkeletonAnimation": {"skeletonData": "rigs/pointer", "startingAnimation": "rise"},
        "children": [{"name": "Fx", "BoneFollower": {"boneName": "tip"}}]})");
    const Ref<SkeletonAnimation> animation = figure->GetComponent<SkeletonAnimation>();
    int rebuilds = 0;
    animation->OnRebuild.Add(figure.Get(), [&] { ++rebuilds; });
    // Replaces the data and rebuilds while the old state is still reporting the completion, which
    // must survive that.
    animation->GetAnimationState()->OnComplete.Add(figure.Get(), [&] {
        animation->skeletonData = Assets::Load<SkeletonData>("rigs/other");
        animation->Initialize(true);
    });
    RunSeconds(2.5);
    // The other rig has no clips, so nothing completes after the rebuild and the handler does not
    // run again.
    EXPECT_EQ(rebuilds, 1);
    // The follower has to find the tip of the new rig by its name; a bone kept from the old
    // skeleton would not give (7, 0).
    EXPECT_THAT(figure->transform->Find("Fx")->Position(), IsAt(7, 0));
}

TEST_F(SkeletonAnimationTest, AimClipsTurnTheMuzzleEvenlyFromUpToDown) {
    const Ref<SkeletonAnimation> archer = SpawnArcher();
    for (const char* clip : {"bow_aim", "throw_aim", "gun_aim"}) {
        // Begins anew for each clip, so that no blend from the previous one falsifies the angle.
        archer->Initialize(true);
        const Ref<TrackEntry> aim = archer->GetAnimationState()->SetAnimation(0, clip, true);
        for (const float share : {0.0f, 0.25f, 0.5f, 0.9f, 1.0f}) {
            aim->SetTrackTime(share * aim->Animation().duration);
            // Poses the skeleton at the time just set without moving it on.
            archer->Advance(0);
            // Runs evenly from 90, straight up, to -90: a quarter of the clip gives 45. At a share
            // of 1 the looping clip must show its end, not its start.
            EXPECT_NEAR(archer->FindBone("muzzle")->WorldRotation(), 90 - 180 * share, 0.01f) << clip;
        }
    }
}

TEST_F(SkeletonAnimationTest, FeetStayPlantedWhileTheBodySways) {
    const Ref<SkeletonAnimation> archer = SpawnArcher();
    archer->GetAnimationState()->SetAnimation(0, "dance_sway", true);
    // Ten steps of 0.08 cover 0.8 s of the dance; both feet must keep their height and stay level
    // in all of them.
    for (int frame = 0; frame < 10; ++frame) {
        archer->Advance(0.08f);
        for (const char* foot : {"foot_front", "foot_back"}) {
            EXPECT_NEAR(archer->FindBone(foot)->WorldPosition().y, 1.4f, 0.1f);
            EXPECT_NEAR(archer->FindBone(foot)->WorldRotation(), 0, 0.1f);
        }
    }
}

}  // namespace
}  // namespace Inkvale
