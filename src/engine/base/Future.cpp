/*
 * Settles futures and wakes what waits for them. `Finish` runs the stored continuations, among
 * them the resumers of suspended coroutines. A resumer dropped without resuming destroys its
 * coroutine instead.
 */
#include "engine/base/Future.h"

#include "engine/base/Log.h"
#include "engine/base/Time.h"

namespace Inkvale {
namespace {

struct WriterToken {
    // The list is moved out first, so the state already holds none while the dropped continuations
    // are destroyed.
    ~WriterToken() { std::exchange(state->continuations, {}); }

    std::shared_ptr<FutureDetail::StateBase> state;
};

struct SuspendedCoroutine {
    ~SuspendedCoroutine() {
        if (coroutine) coroutine.destroy();
    }

    std::coroutine_handle<> coroutine;
};

Routine CompleteLater(Promise<> promise, double deadline, CancellationToken token) {
    // Without the margin, rounding would add a frame to a wait of a whole number of frames.
    while (!token.stop_requested() && Time::UnscaledNow() < deadline - 1e-6) co_await Wait::Frame();
    token.stop_requested() ? promise.TrySetCanceled() : promise.TrySetResult();
}

}  // namespace

void FutureDetail::StateBase::Finish() {
    isDone = true;
    // With `isDone` set and the list moved out, a continuation that calls `Then` runs its callback
    // at once instead of growing the vector in this loop.
    for (const Callback<>& continuation : std::exchange(continuations, {})) continuation();
}

bool FutureDetail::StateBase::IsCanceled() const {
    try {
        if (error) std::rethrow_exception(error);
        return false;
    } catch (const OperationCanceledException&) {
        return true;
    } catch (...) {
        return false;
    }
}

std::shared_ptr<void> FutureDetail::MakeWriterToken(std::shared_ptr<StateBase> state) {
    return std::make_shared<WriterToken>(std::move(state));
}

Callback<> FutureDetail::MakeResumer(std::coroutine_handle<> coroutine, Lifetime owner) {
    // The handle is cleared before resuming because a coroutine that runs to its end frees its own
    // frame, and must not be destroyed again here.
    return [suspended = std::make_shared<SuspendedCoroutine>(coroutine), owner] {
        if (!owner.IsSet() || owner.IsAlive()) std::exchange(suspended->coroutine, nullptr).resume();
    };
}

void FutureDetail::LogFailure(const StateBase& state) {
    if (state.error && !state.IsCanceled()) RunGuarded([&] { std::rethrow_exception(state.error); });
}

Future<> Delay(int milliseconds, CancellationToken token) {
    const Promise<> promise;
    RunRoutine(CompleteLater(promise, Time::UnscaledNow() + milliseconds / 1000.0, std::move(token)));
    return promise.GetFuture();
}

Future<> WhenAll(std::vector<Future<>> futures) {
    std::exception_ptr firstError;
    // Goes on after a failure, so all are done at the end. "First" means list order: if the second
    // fails before the first does, the first's error is still the one kept.
    for (const Future<>& future : futures) {
        try {
            co_await future;
        } catch (...) {
            if (!firstError) firstError = std::current_exception();
        }
    }
    if (firstError) std::rethrow_exception(firstError);
}

}  // namespace Inkvale
