/*
 * Follows results, errors and abandonment from a promise or a worker thread through coroutines
 * that await one another. Tests run frames to let waiting coroutines go on. The shared integers
 * handed to WaitFor serve as markers: the value tells whether the method finished, the use count
 * whether its coroutine still exists. A last test covers Guid and its seed.
 */
#include <thread>

#include "engine/base/Future.h"
#include "engine/base/Guid.h"
#include "engine/base/Random.h"
#include "engine/base/ThreadPool.h"
#include "support/EngineTest.h"

namespace Inkvale {
namespace {

// An error in the input is thrown again by co_await and so becomes the error of the returned
// future.
Future<int> Doubled(Future<int> input) {
    co_return 2 * co_await input;
}

// Writes through out only once the input has settled, so the string must outlive the routine.
Routine Collect(Future<int> input, std::string* out) {
    try {
        *out = std::to_string(co_await input);
    } catch (const std::runtime_error& error) {
        *out = error.what();
    }
}

struct Waiter : Object {
    // Taking out by value gives the coroutine its own share, which counts until the coroutine is
    // destroyed.
    Future<> WaitFor(Future<int> input, std::shared_ptr<int> out) { *out = co_await input; }
};

using FutureTest = EngineTest;

TEST_F(FutureTest, AWorkersResultOrErrorReachesARoutineOnTheMainThread) {
    const auto main = std::this_thread::get_id();
    std::string result;
    std::string failure;
    // The worker gives 21 only on a thread other than the test's; on the same one the result would
    // be "0" and not "42".
    RunRoutine(
        Collect(Doubled(ThreadPool::Run([main] { return std::this_thread::get_id() == main ? 0 : 21; })), &result));
    RunRoutine(Collect(Doubled(ThreadPool::Run([]() -> int { throw std::runtime_error("broke"); })), &failure));
    while (result.empty() || failure.empty()) RunFrames();
    EXPECT_EQ(result, "42");
    EXPECT_EQ(failure, "broke");
}

TEST_F(FutureTest, AMethodKeepsAPlainOwnerAliveAndEndsWithAnyOther) {
    const Promise<int> input;
    const auto kept = std::make_shared<int>();
    const auto dropped = std::make_shared<int>();
    const Ref<Waiter> plain = Make<Waiter>();
    plain->WaitFor(input.GetFuture(), kept).Forget();
    // This Waiter is a temporary and is gone by the end of the statement, with its wait still
    // pending, so the method must end without writing.
    Waiter().WaitFor(input.GetFuture(), dropped).Forget();
    RunFrames();

    EXPECT_TRUE(input.TrySetResult(5));
    // A promise settles once: after the result is set, cancelling is refused.
    EXPECT_FALSE(input.TrySetCanceled());
    RunFrames();
    EXPECT_EQ(*kept, 5);
    EXPECT_EQ(*dropped, 0);
    EXPECT_EQ(dropped.use_count(), 1);
    // The Ref reads false once the wait is over, so it was the running method that kept the object
    // and not the Ref.
    EXPECT_FALSE(plain);
}

TEST_F(FutureTest, AnAbandonedPromiseFreesItsWaiters) {
    const auto held = std::make_shared<int>();
    Waiter waiter;
    {
        const Promise<int> abandoned;
        waiter.WaitFor(Doubled(abandoned.GetFuture()), held).Forget();
        EXPECT_GT(held.use_count(), 1);
    }
    // No frame runs in between: destroying the promise alone must end Doubled and the method
    // waiting on it.
    EXPECT_EQ(held.use_count(), 1);
}

TEST(Guid, FollowsTheSeed) {
    Random::Seed(4);
    const Guid first = Guid::NewGuid();
    EXPECT_NE(Guid::NewGuid(), first);
    Random::Seed(4);
    EXPECT_EQ(Guid::NewGuid(), first);
    // The fixed 4 and the choice of 8, 9, a or b are the version and variant marks of a random
    // GUID.
    EXPECT_THAT(first.ToString(),
                testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
}

}  // namespace
}  // namespace Inkvale
