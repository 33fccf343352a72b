/*
 * Checks how a queue of steps runs: plain functions run at once, one after another, while camera,
 * item and timed steps hold the queue until their notice or their time comes. Tests fill a
 * sequence, run it, then raise events or let time pass in place of the game. Callbacks write into
 * one shared log, so its entries show how far the queue got. Steps must be added before Run, which
 * a sequence accepts once.
 */
#include <memory>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "support/EngineTest.h"
#include "uikit/builder/events/BuilderEvents.h"
#include "uikit/builder/sequences/BuilderSequence.h"

namespace Inkvale::UiKit {

namespace {

using testing::ElementsAre;

class BuilderSequenceTest : public EngineTest {
protected:
    BuilderSequenceTest() {
        events->CameraMoveStarted.Add(owner.get(), [this](const CameraMoveStartInfo& info) {
            log.push_back("move");
            moves.push_back(info.target.position);
        });
    }

    // The text is logged when the step runs, not when it is added. It is moved into the closure,
    // while the fixture is only pointed to and has to outlive the action.
    std::function<void()> Note(std::string text) {
        return [this, text = std::move(text)] { log.push_back(text); };
    }

    // Declared before the events and the sequence, so it is destroyed after the fixture lets go of
    // them, and callbacks have a live log until then.
    std::vector<std::string> log;
    std::vector<Vector3> moves;
    /// Owns the fixture's subscriptions.
    std::shared_ptr<Object> owner = Make<Object>();
    std::shared_ptr<BuilderEvents> events = Make<BuilderEvents>();
    std::shared_ptr<BuilderSequence> sequence = Make<BuilderSequence>();
};

TEST_F(BuilderSequenceTest, StepsRunOneAfterAnotherAndActionsRunBackToBackWithinRun) {
    sequence->AddStep(Note("a"));
    sequence->AddStep(Note("b"));
    sequence->AddStep(Make<MoveCameraSequenceStep>(events.get(), CameraAnchorInfo{}));
    sequence->AddStep(Note("c"));
    sequence->AddStep(Make<WaitForItemUnlockSequenceStep>(events.get()));
    sequence->AddStep(Note("d"));

    // An item unlocked before its step runs does not count.
    events->UnlockItem({"early", "x"});
    sequence->Run();
    EXPECT_THAT(log, ElementsAre("a", "b", "move"));
    // Counts from zero: a and b are done, and index 2 is the camera step, still waiting for its
    // finish notice.
    EXPECT_EQ(sequence->StepIndex(), 2);
    events->FinishCameraMove();
    EXPECT_THAT(log, ElementsAre("a", "b", "move", "c"));
    // Any item ends the wait, whatever its ids.
    events->UnlockItem({"some", "other"});
    EXPECT_THAT(log, ElementsAre("a", "b", "move", "c", "d"));
    EXPECT_EQ(sequence->StepIndex(), 6);
    // Past the end, later notices move nothing.
    events->FinishCameraMove();
    events->UnlockItem({"some", "other"});
    EXPECT_EQ(log.size(), 5u);
}

TEST_F(BuilderSequenceTest, RunningTwiceOrAddingAfterTheRunIsRefused) {
    sequence->Run();  // an empty sequence just ends
    EXPECT_THROW(sequence->Run(), std::logic_error);
    EXPECT_THROW(sequence->AddStep(Note("late")), std::logic_error);
}

TEST_F(BuilderSequenceTest, DisposingDuringATimedWaitNeverCompletesIt) {
    sequence->AddStep(Make<WaitForTimeSequenceStep>(1.0f));
    sequence->AddStep(Note("after"));
    sequence->Run();
    RunSeconds(0.5);
    EXPECT_TRUE(log.empty());
    sequence->Dispose();
    // Brings the total to 2.5 s, well past the 1 s wait, so a timer that survived Dispose would
    // have logged by now.
    RunSeconds(2);
    EXPECT_TRUE(log.empty());

    const std::shared_ptr<BuilderSequence> timed = Make<BuilderSequence>();
    timed->AddStep(Make<WaitForTimeSequenceStep>(0.3f));
    timed->AddStep(Note("after"));
    timed->Run();
    RunSeconds(0.2);
    EXPECT_TRUE(log.empty());
    // 0.2 s falls short of the 0.3 s wait, and 0.4 s in total passes it.
    RunSeconds(0.2);
    EXPECT_THAT(log, ElementsAre("after"));
}

TEST_F(BuilderSequenceTest, DisposingReleasesEveryStepWhetherItRanOrNot) {
    sequence->AddStep(Make<MoveCameraSequenceStep>(events.get(), CameraAnchorInfo{}));
    sequence->AddStep(Make<WaitForItemUnlockSequenceStep>(events.get()));
    sequence->AddStep(Note("end"));
    sequence->Run();
    sequence->Dispose();
    events->FinishCameraMove();
    events->UnlockItem({"a", "b"});
    EXPECT_THAT(log, ElementsAre("move"));
    EXPECT_FALSE(events->CameraMoveFinished.HasHandlers());
    EXPECT_FALSE(events->ItemUnlocked.HasHandlers());
}

TEST_F(BuilderSequenceTest, CameraMovesAimAtTheAnchorPoseTakenWhenTheScenarioWasBuilt) {
    const Ref<SceneObject> anchor = SceneObject::Create("anchor");
    anchor->transform->SetPosition(Vector3(1, 2, 3));
    // The step takes the pose while it is being built, so the later move to (9, 9, 9) does not
    // reach it and the reported target stays (1, 2, 3).
    sequence->AddStep(Make<MoveCameraSequenceStep>(events.get(), anchor->transform));
    anchor->transform->SetPosition(Vector3(9, 9, 9));
    sequence->Run();
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(moves[0], Vector3(1, 2, 3));

    CameraAnchorInfo info = CameraAnchorInfo::CreateWithTransform(anchor->transform);
    // The info holds the pose but no transform until it is applied; ApplyToTransform then poses
    // the camera and remembers it as the target.
    EXPECT_EQ(info.targetTransform.Get(), nullptr);
    const Ref<SceneObject> camera = SceneObject::Create("camera");
    info.ApplyToTransform(camera->transform);
    EXPECT_EQ(camera->transform->Position(), Vector3(9, 9, 9));
    EXPECT_EQ(info.targetTransform.Get(), camera->transform);
}

}  // namespace

}  // namespace Inkvale::UiKit
