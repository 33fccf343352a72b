/*
 * Tests delayed and repeating tasks, their ties to a target, posts from other threads and hosted
 * routines. Callbacks append a letter to a string, so its content gives both what ran and in which
 * order. Frames are advanced by hand, often with a fixed step, which makes the number of runs
 * exact.
 */
#include <thread>

#include "engine/base/Time.h"
#include "foundation/FoundationTest.h"
#include "foundation/scheduling/AsyncOperationExtension.h"
#include "foundation/scheduling/Scheduler.h"
#include "foundation/scheduling/ThreadDispatcher.h"

namespace Inkvale {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Counter : Object {
    void Count() { ++calls; }
    int calls = 0;
};

class SchedulerTest : public FoundationTest {
protected:
    Callback<> Note(char name) {
        return [this, name] { calls += name; };
    }

    IScheduler* const scheduler = Scheduler::Instance();
    Counter counter;
    std::string calls;
};

TEST_F(SchedulerTest, AtTimeScaleZeroOnlyScaledDelaysWait) {
    Time::SetScale(0);
    scheduler->CallMethodWithDelay(&counter, Note('s'), 0.1f);
    scheduler->CallMethodWithDelay(&counter, Note('u'), 0.1f, true);
    scheduler->CallMethodWithDelay(&counter, Note('0'), 0);
    // A task with a null target does not run at all: "n" is missing from both results.
    scheduler->CallMethodWithDelay(nullptr, Note('n'), 0);
    RunSeconds(1);
    EXPECT_EQ(calls, "0u");
    Time::SetScale(1);
    RunSeconds(1);
    EXPECT_EQ(calls, "0us");
}

TEST_F(SchedulerTest, ARepeatingTaskIsKeyedAndFiresAtMostOnceAFrame) {
    scheduler->ScheduleMethod(&counter, &Counter::Count, 5);
    // The same target and method form one task, so 0.1 replaces 5. Three frames of 0.25 s then
    // give three calls, although 0.1 would fit more than once into each.
    scheduler->ScheduleMethod(&counter, &Counter::Count, 0.1f);
    RunFrames(3, 0.25);
    EXPECT_EQ(counter.calls, 3);

    scheduler->UnscheduleMethod(&counter, &Counter::Count);
    scheduler->ScheduleMethod(&counter, &Counter::Count, 0.5f);
    scheduler->PauseMethod(&counter, &Counter::Count);
    // The paused second adds nothing. The second after it holds two intervals of 0.5, which brings
    // 3 to 5.
    RunFrames(4, 0.25);
    scheduler->UnpauseAllMethodForTarget(&counter);
    RunFrames(4, 0.25);
    EXPECT_EQ(counter.calls, 5);
}

TEST_F(SchedulerTest, ChangesCountFromTheNextTickAndAnErrorEndsOnlyItsTask) {
    const Guid key = Guid::NewGuid();
    scheduler->CallMethodWithDelay(key, Note('x'), 0);
    // Takes back "x" before any tick; "a", scheduled later under the same key, is not affected.
    scheduler->UnscheduleAllMethodForTarget(key);
    scheduler->CallMethodWithDelay(
        &counter,
        [&] {
            scheduler->CallMethodWithDelay(&counter, Note('b'), 0);
            // Called in the middle of a tick, so "a" still runs in this one. Likewise "b",
            // scheduled in the same tick, waits for the next, and the exception thrown below does
            // not stop either.
            scheduler->UnscheduleAllMethodForTarget(key);
            throw std::runtime_error("broken");
        },
        0);
    scheduler->CallMethodWithDelay(key, Note('a'), 0);
    RunFrames();
    EXPECT_EQ(calls, "a");
    RunFrames(2);
    EXPECT_EQ(calls, "ab");
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("broken")));
}

TEST_F(SchedulerTest, ADelayKeepsAPlainObjectAliveButNotAComponent) {
    const Ref<Counter> plain = Make<Counter>();
    const auto task = scheduler->CallMethodWithDelay(
        plain.Get(), [this] { calls += 'p'; }, 0.5f);
    const Ref<SceneObject> object = SceneObject::Create("Short-lived");
    scheduler->CallMethodWithDelay(
        object->transform, [this] { calls += 'c'; }, 0.5f);
    // The component goes with its object, so its callback is dropped; the plain object is held by
    // its pending task until that has run.
    Destroy(object);

    RunFrames(1, 0.125);
    // 0.5 - 0.125 is exact in binary, so comparing for equality is sound here.
    EXPECT_EQ(task->GetRemainingTime(), 0.375f);
    RunSeconds(1);
    EXPECT_EQ(calls, "p");
    EXPECT_FALSE(plain);
}

TEST_F(SchedulerTest, APostFromAWorkerRunsOnTheMainThread) {
    // Makes this thread known as the main one before the worker asks.
    ThreadDispatcher::RuntimeInitialize();
    std::jthread([&] {
        EXPECT_FALSE(ThreadDispatcher::IsMainThread());
        scheduler->CallMethodWithDelay(
            &counter, [&] { calls += ThreadDispatcher::IsMainThread() ? 'm' : 'w'; }, 0);
    }).join();
    // The worker has been joined, so its post is already waiting when the frame runs.
    RunFrames();
    EXPECT_EQ(calls, "m");
}

TEST_F(SchedulerTest, HostedRoutinesStepOnceAFrameUntilDoneOrStopped) {
    AsyncOperationExtension::StartRoutine(Future<>::Completed(), Note('d'));
    // The third call ends the routine. It comes in the second frame, so the first step is taken at
    // the start and one more in each frame.
    AsyncOperationExtension::StartRoutine([&] { return ++counter.calls < 3; }, Note('i'));
    AsyncOperationExtension::StopRoutine(AsyncOperationExtension::StartRoutine(Delay(1), Note('x')));
    RunFrames();
    EXPECT_EQ(calls, "d");
    RunFrames();
    EXPECT_EQ(calls, "di");
}

}  // namespace
}  // namespace Inkvale
