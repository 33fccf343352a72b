/*
 * Tests how an AnimationState plays, layers, blends and queues clips on a skeleton, and which
 * notices it sends. The fixture builds a small rig with easily computed values, and Play advances
 * the state and then applies it to the skeleton, in one step or several. Notices from all tracks
 * are written to one list, so their order can be compared as well. Expected angles add the clip's
 * value to the setup pose: 10 for the arm, and x of 2 for the hand.
 */
#include "engine/assets/Assets.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/Skeleton.h"
#include "support/EngineTest.h"

namespace Inkvale {
namespace {

using testing::ElementsAre;

class AnimationStateTest : public EngineTest {
protected:
    // Called from the initialiser of skeleton, so the document is there before the state is built.
    // Swing turns the arm by 100 a second; the mix of 0.5 is the time in seconds that a replaced
    // clip takes to fade.
    static const SkeletonData& Rig() {
        AddDocument("rigs/arm", R"({
            "mix": 0.5,
            "bones": {"arm": {"rotation": 10}, "hand": {"parent": "arm", "at": [2, 0]}},
            "slots": {"hand": {}},
            "parts": {"hand": {"hand": "-", "fist": "-"}},
            "clips": {
                "swing": {"arm.rotate": "0 0, 1 100 Linear", "events": "0 begin, 0.5 middle, 1 last"},
                "raised": {"length": 1, "arm.rotate": 50},
                "punch": {"length": 1, "hand.move": [4, 0], "hand.show": "fist"},
                "twice": {"uses": ["swing"], "repeat": 2},
                "still": {}
            }
        })");
        return Assets::Require<SkeletonData>("rigs/arm");
    }

    AnimationStateTest() {
        state.OnEvent.Add(&state, [this](TrackEntry*, const SkeletonEvent& event) { heard.push_back(event.name); });
        state.OnComplete.Add(&state, [this](TrackEntry* entry) { heard.push_back(entry->Animation().name + " done"); });
        state.OnEnd.Add(&state, [this](TrackEntry* entry) { heard.push_back(entry->Animation().name + " ended"); });
    }

    // Splits the same time into equal steps, so a test can show that the result does not depend on
    // the frame length.
    void Play(float seconds, int steps = 1) {
        for (int i = 0; i < steps; ++i) {
            state.Update(seconds / static_cast<float>(steps));
            state.Apply(skeleton);
        }
    }

    std::string Playing() const { return state.Current(0)->Animation().name; }

    // Has to stay above the state and the two bones, which are initialised from it in the order of
    // declaration.
    Skeleton skeleton{Rig()};
    AnimationState state{skeleton.Data()};
    Bone& arm = *skeleton.FindBone("arm");
    Bone& hand = *skeleton.FindBone("hand");
    std::vector<std::string> heard;
};

TEST_F(AnimationStateTest, HigherTrackWinsOnlyWhatItKeys) {
    // The tracks are filled out of order on purpose: the number decides, not the time of the call.
    // Raised gives 10 + 50 = 60 over swing's 35, and punch keeps the hand at 2 + 4 = 6 because no
    // higher track keys it.
    state.SetAnimation(4, "raised", true);
    state.SetAnimation(0, "swing", true);
    state.SetAnimation(1, "punch", true);
    Play(0.25f);
    EXPECT_FLOAT_EQ(arm.rotation, 60);
    EXPECT_FLOAT_EQ(hand.position.x, 6);
}

TEST_F(AnimationStateTest, ReplacingBlendsAndPutsBackWhatOnlyTheOldClipKeyed) {
    state.SetAnimation(0, "punch", true);
    Play(0.25f);
    EXPECT_EQ(skeleton.FindSlot("hand")->GetAttachment()->name, "fist");

    state.SetAnimation(0, "raised", true);
    Play(0.25f, 4);
    // Half of the 0.5 s mix has passed: the arm is at 10 + 50 / 2 = 35 and the hand, on its way
    // back, at 2 + 4 / 2 = 4. An attachment cannot be blended and is already back to the setup
    // one.
    EXPECT_FLOAT_EQ(arm.rotation, 35);
    EXPECT_FLOAT_EQ(hand.position.x, 4);
    EXPECT_EQ(skeleton.FindSlot("hand")->GetAttachment()->name, "hand");

    Play(0.5f);
    EXPECT_FLOAT_EQ(arm.rotation, 60);
    EXPECT_FLOAT_EQ(hand.position.x, 2);
    EXPECT_THAT(heard, ElementsAre("punch ended"));
}

TEST_F(AnimationStateTest, ClearingFreezesThePoseAndCodeKeepsWhatIsNotKeyed) {
    state.SetAnimation(0, "swing", true);
    // No clip here keys the hand's rotation, so the state must leave the value set by code alone.
    hand.rotation = 33;
    Play(0.25f);
    state.ClearTracks();
    Play(1);
    // The arm stays where 0.25 s of swing had put it, at 10 + 25, though another second goes by
    // without tracks.
    EXPECT_FLOAT_EQ(arm.rotation, 35);
    EXPECT_FLOAT_EQ(hand.rotation, 33);
    EXPECT_THAT(heard, ElementsAre("begin", "swing ended"));
}

TEST_F(AnimationStateTest, NoNoticeIsLostOrRepeatedWhateverTheFrameLength) {
    for (const int steps : {1, 3, 64}) {
        // Goes before heard.clear(), because clearing a track that plays adds an "ended" notice.
        state.ClearTracks();
        heard.clear();
        state.SetAnimation(0, "swing", true);
        // Two rounds and a quarter. With one step, a single update has to report both rounds in
        // order, including the events at 0 and at the very end.
        Play(2.25f, steps);
        EXPECT_THAT(heard, ElementsAre("begin", "middle", "last", "swing done", "begin", "middle", "last", "swing done",
                                       "begin"));
    }
}

TEST_F(AnimationStateTest, AClipPlayedOnceCompletesOnceAndHoldsItsEnd) {
    state.SetAnimation(0, "twice", false);
    state.SetAnimation(1, "still", false);
    Play(1.25f);
    EXPECT_FLOAT_EQ(arm.rotation, 35);
    Play(4, 8);
    EXPECT_FLOAT_EQ(arm.rotation, 110);
    // Track 0 reports first within an update, so the empty clip's completion follows four events
    // of swing. Twice lasts 2 s, holds 10 + 100 afterwards and is not reported as ended.
    EXPECT_THAT(heard, ElementsAre("begin", "middle", "last", "begin", "still done", "middle", "last", "twice done"));
}

TEST_F(AnimationStateTest, QueueDelayCountsFromTheStartOrFromTheNextCompletion) {
    // Raised is 1 s long. A positive delay counts from its start, while zero or less counts from
    // its next completion: -0.25 switches at 0.75. A loop played for 1.5 s completes next at 2,
    // and a clip that is already over gives way at once, at 3.
    const struct {
        bool loops;
        float playedBefore, delay, switchTime;
    } cases[] = {{false, 0, 0, 1}, {false, 0, 0.5f, 0.5f}, {false, 0, -0.25f, 0.75f},
                 {false, 0, 2, 2}, {true, 1.5f, 0, 2},     {false, 3, 0, 3}};
    for (const auto& row : cases) {
        state.ClearTracks();
        state.AddAnimation(0, "raised", row.loops);
        Play(row.playedBefore);
        state.AddAnimation(0, "punch", true, row.delay);
        float time = row.playedBefore;
        // A sixteenth is exact in binary, so the sum has no rounding error; the limit of 5 ends
        // the loop if the switch fails to come.
        for (; Playing() == "raised" && time < 5; time += 1.0f / 16) Play(1.0f / 16);
        // The new clip may have begun within the last step, so the time it has already played is
        // taken off.
        EXPECT_FLOAT_EQ(time - state.Current(0)->TrackTime(), row.switchTime) << "delay " << row.delay;
    }
}

TEST_F(AnimationStateTest, ALoopingClipCanBeScrubbedToItsLastKey) {
    const Ref<TrackEntry> entry = state.SetAnimation(0, "swing", true);
    // Stops the clip's own time, so that only SetTrackTime moves it.
    entry->timeScale = 0;
    // At 1.0 a loop could just as well wrap to its start and give 10; the last key's 110 is
    // expected.
    for (const float time : {1.0f, 0.25f, 0.0f}) {
        entry->SetTrackTime(time);
        Play(0.5f);
        EXPECT_FLOAT_EQ(arm.rotation, 10 + 100 * time);
    }
}

TEST_F(AnimationStateTest, ACompletionHandlerCanReplaceTheQueueAndAddTracks) {
    const Ref<TrackEntry> entry = state.SetAnimation(0, "raised", false);
    state.AddAnimation(0, "swing", true);
    // Clears the state while it is in the middle of reporting a completion. The queued swing must
    // go too, and the new tracks, one of them far above the rest, must still play.
    entry->OnComplete.Add(&state, [this] {
        state.ClearTracks();
        state.SetAnimation(40, "still", true);
        state.SetAnimation(0, "punch", true);
    });
    Play(1.5f, 6);
    EXPECT_EQ(Playing(), "punch");
    EXPECT_THAT(heard, ElementsAre("raised done", "raised ended", "still done"));
    RunFrames();
    // The entry is freed only by a frame, so it remains valid for a handler that removes it.
    EXPECT_FALSE(entry);
}

}  // namespace
}  // namespace Inkvale
