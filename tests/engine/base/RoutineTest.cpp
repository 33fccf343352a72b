/*
 * Checks when routines advance and what ends them. Walker's routines count their progress in a
 * field, so a test runs some frames and reads from the count how far they came.
 */
#include "engine/base/Time.h"
#include "engine/scene/Behaviour.h"
#include "support/EngineTest.h"

namespace Inkvale {
namespace {

struct Walker : Behaviour {
    Routine Count() {
        while (true) {
            ++steps;
            co_await Wait::Frame();
        }
    }
    // The wait is taken by value so that it is kept in the routine, which outlives the list that a
    // caller may loop over.
    Routine CountAfter(Wait wait) {
        co_await wait;
        ++steps;
    }
    Routine Stumble() {
        co_await Wait::Frame();
        throw std::runtime_error("stumbled");
    }
    Routine Walk() {
        co_await CountAfter(Wait::FixedStep());
        co_await Stumble();
        // Not reached, because the error from Stumble passes through the await and ends this
        // routine too.
        ++steps;
    }

    int steps = 0;
};

class RoutineTest : public EngineTest {
protected:
    Ref<Walker> walker = SceneObject::Create("Walker")->AddComponent<Walker>();
};

TEST_F(RoutineTest, StopsWithItsHostButNotWhenTheHostIsOnlyDisabled) {
    const RoutineHandle handle = walker->StartRoutine(walker->Count());
    EXPECT_EQ(walker->steps, 1);
    walker->SetEnabled(false);
    RunFrames(2);
    walker->sceneObject->SetActive(false);
    walker->sceneObject->SetActive(true);
    RunFrames(2);

    // One step at the start, before any frame, and two while disabled. Deactivating the object
    // ended the routine, and activating it again did not bring it back.
    EXPECT_EQ(walker->steps, 3);
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, EndsWithItsOwnerOnAnyHost) {
    const RoutineHandle handle = RunRoutine(walker->Count());
    Destroy(walker->sceneObject);
    RunFrames(3);
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, OnlyRealSecondsPassAtTimeScaleZero) {
    Time::SetScale(0.0f);
    for (const Wait& wait : {Wait::Seconds(0.5f), Wait::FixedStep(), Wait::RealSeconds(0.5f)}) {
        walker->StartRoutine(walker->CountAfter(wait));
    }
    RunSeconds(1.0);
    EXPECT_EQ(walker->steps, 1);

    Time::SetScale(1.0f);
    RunFrames(29);
    // The fixed step has now passed, but the scaled half second has not: at 60 frames per second
    // it needs 30 frames, and time stood still before.
    EXPECT_EQ(walker->steps, 2);
    RunFrames();
    EXPECT_EQ(walker->steps, 3);
}

TEST_F(RoutineTest, AnErrorInAnAwaitedRoutineEndsBoth) {
    walker->StartRoutine(walker->Walk());
    RunFrames(4);
    EXPECT_EQ(walker->steps, 1);
    EXPECT_THAT(TakeFaults(), testing::ElementsAre(testing::HasSubstr("stumbled")));
}

}  // namespace
}  // namespace Inkvale
