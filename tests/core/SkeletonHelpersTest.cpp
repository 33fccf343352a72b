/*
 * Plays clips and follows a bone on a tiny rig with one bone and two clips of 0.2 seconds. The
 * fixture adds the rig as a document under the path that the spawned skeletons name, so it has to
 * come before any Spawn.
 */
#include "core/RegisterCoreTypes.h"
#include "core/skeleton/SkeletonAnimationSequencePlayer.h"
#include "core/skeleton/SkeletonUtility.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "support/EngineTest.h"

namespace Inkvale {

namespace {

class SkeletonHelpersTest : public EngineTest {
protected:
    SkeletonHelpersTest() {
        RegisterCoreTypes();
        AddDocument("rigs/test", R"({"bones": {"arm": {"at": [2, 1], "rotation": 30}}, "slots": {},
            "clips": {"a": {"length": 0.2}, "b": {"length": 0.2}}})");
    }
};

TEST_F(SkeletonHelpersTest, ALoopCallsBackOnceAndAMissingClipChangesNothing) {
    const auto skeleton =
        Spawn(R"({"SkeletonAnimation": {"skeletonData": "rigs/test"}})")->GetComponent<SkeletonAnimation>();
    int calls = 0;
    // One second holds five rounds of the looped clip, yet its callback may come once. The empty
    // name finds no clip, returns nothing and leaves this entry on its track.
    const Ref<TrackEntry> entry = SkeletonUtility::SafeSetAnimation(skeleton, "a", 0, true, [&] { ++calls; });
    EXPECT_FALSE(SkeletonUtility::SafeSetAnimation(skeleton, ""));
    RunSeconds(1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(skeleton->GetAnimationState()->Current(0), entry);
}

TEST_F(SkeletonHelpersTest, ASequencePlaysInOrderAndLoopsItsEnd) {
    const auto graphic =
        Spawn(R"({"rect": {}, "SkeletonGraphic": {"skeletonData": "rigs/test"}})")->GetComponent<SkeletonGraphic>();
    SkeletonAnimationSequencePlayer::Play({graphic, {"a", "b"}}, 1, true);
    for (const char* name : {"a", "b"}) {
        // The checks fall at 0.15 s, inside "a", and at 0.30 s, inside "b", which begins at 0.2 s.
        // The last clip alone loops.
        RunSeconds(0.15);
        const Ref<TrackEntry> entry = graphic->GetAnimationState()->Current(1);
        EXPECT_EQ(&entry->Animation(), graphic->FindAnimation(name));
        EXPECT_EQ(entry->IsLooping(), name[0] == 'b');
    }
}

TEST_F(SkeletonHelpersTest, AFollowerPointsAlongItsBoneAlsoOnAFigureThatFacesLeft) {
    const Ref<SceneObject> root = Spawn(R"({"children": [
        {"name": "Figure", "position": [10, 0], "rotation": [0, 180, 0], "SkeletonAnimation": {"skeletonData": "rigs/test"},
         "children": [{"name": "Child", "CustomBoneFollower": {"skeletonRenderer": "Figure", "boneName": "arm"}}]},
        {"name": "Apart", "CustomBoneFollower": {"skeletonRenderer": "Figure", "boneName": "arm"}}]})");
    RunFrames(2);
    for (const char* path : {"Figure/Child", "Apart"}) {
        const Ref<Transform> follower = root->transform->Find(path);
        // The half turn about the vertical axis mirrors the bone: its x of 2 becomes 10 - 2 = 8, y
        // stays 1, and its angle of 30 becomes 180 - 30 = 150. A follower outside the figure must
        // arrive at the same place as a child of it.
        EXPECT_LT(glm::distance(follower->Position(), Vector3(8, 1, 0)), 0.001f) << path;
        EXPECT_NEAR(Heading(follower->Right()), 150.0f, 0.01f) << path;
    }
}

}  // namespace

}  // namespace Inkvale
