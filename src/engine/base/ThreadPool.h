#pragma once

#include <functional>

#include "engine/base/Future.h"

namespace Inkvale {

/// A few threads for work that would stall a frame. A job must not touch the scene or other main-thread state.
class ThreadPool {
public:
    /// Call it on the main thread. The future gets the job's result or error at the start of a later frame.
    template <class Job, class Result = std::invoke_result_t<Job&>>
    static Future<Result> Run(Job job) {
        const Promise<Result> promise;
        Enqueue([promise, job = std::move(job)]() mutable -> Callback<> {
            try {
                if constexpr (std::is_void_v<Result>) {
                    job();
                    return [promise = promise] { promise.TrySetResult(); };
                } else {
                    return [promise = promise, result = job()]() mutable { promise.TrySetResult(std::move(result)); };
                }
            } catch (...) {
                return [promise = promise, error = std::current_exception()] { promise.TrySetException(error); };
            }
        });
        return promise.GetFuture();
    }

    /// While set, Run waits for its job, so that the result always comes in the next frame. Simulated time needs
    /// that: it would otherwise race the threads.
    static void SetLockstep(bool isLockstep);

private:
    /// What the job returns is posted to the main thread.
    static void Enqueue(std::function<Callback<>()> job);
};

}  // namespace Inkvale
