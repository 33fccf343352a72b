#pragma once

#include <optional>
#include <stdexcept>
#include <stop_token>
#include <utility>
#include <variant>
#include <vector>

#include "engine/base/Callback.h"
#include "engine/base/Routine.h"

namespace Inkvale {

using CancellationToken = std::stop_token;
using EngineCancellationTokenSource = std::stop_source;

/// The error of a future that was cancelled.
class OperationCanceledException : public std::runtime_error {
public:
    OperationCanceledException() : std::runtime_error("The operation was canceled.") {}
};

template <class T = void>
class Future;

namespace FutureDetail {

struct StateBase {
    /// Runs the continuations.
    void Finish();
    bool IsCanceled() const;

    bool isDone = false;
    std::exception_ptr error;
    std::vector<Callback<>> continuations;
};

template <class T>
using Stored = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

template <class T>
struct State : StateBase {
    std::optional<Stored<T>> value;
};

/// Shared by the copies of a promise. When the last is gone nobody can finish the state, so it lets its waiters go.
std::shared_ptr<void> MakeWriterToken(std::shared_ptr<StateBase> state);
/// Resumes the coroutine unless its owner is gone, and destroys it if it is dropped without having done so.
Callback<> MakeResumer(std::coroutine_handle<> coroutine, Lifetime owner);
void LogFailure(const StateBase& state);

}  // namespace FutureDetail

/// The writing end of a Future. The first of its three calls counts; all belong on the main thread.
template <class T = void>
class Promise {
public:
    Future<T> GetFuture() const { return Future<T>(state); }

    bool TrySetResult(FutureDetail::Stored<T> value = {}) const {
        if (state->isDone) return false;
        state->value = std::move(value);
        state->Finish();
        return true;
    }

    bool TrySetException(const std::exception_ptr& error) const {
        if (state->isDone) return false;
        state->error = error;
        state->Finish();
        return true;
    }

    bool TrySetCanceled() const { return TrySetException(std::make_exception_ptr(OperationCanceledException())); }

private:
    std::shared_ptr<FutureDetail::State<T>> state = std::make_shared<FutureDetail::State<T>>();
    std::shared_ptr<void> writerToken = FutureDetail::MakeWriterToken(state);
};

namespace FutureDetail {

template <class T>
struct Returning {
    void return_value(T value) { promise.TrySetResult(std::move(value)); }
    Promise<T> promise;
};

template <>
struct Returning<void> {
    void return_void() { promise.TrySetResult(); }
    Promise<void> promise;
};

}  // namespace FutureDetail

/// A result or an error that comes later, on the main thread. A `Routine` can `co_await` it.
///
/// A function that returns one may itself be a coroutine that awaits other futures. It starts at once and goes on the
/// moment that what it awaits is done. As with a routine, take parameters by value; a method of an `Object` keeps a
/// plain owner alive and ends silently with any other.
template <class T>
class [[nodiscard]] Future {
public:
    struct promise_type : FutureDetail::Returning<T> {
        promise_type() = default;
        template <class Self, class... Rest>
            requires std::is_base_of_v<Object, Self>
        explicit promise_type(Self& self, Rest&...) : owner(self.GetLifetime()), hold(owner) {}

        Future get_return_object() { return this->promise.GetFuture(); }
        std::suspend_never initial_suspend() noexcept { return {}; }
        std::suspend_never final_suspend() noexcept { return {}; }
        void unhandled_exception() { this->promise.TrySetException(std::current_exception()); }

        Lifetime owner;
        Hold hold;
    };

    static Future Completed(FutureDetail::Stored<T> value = {}) {
        const Promise<T> promise;
        promise.TrySetResult(std::move(value));
        return promise.GetFuture();
    }

    bool IsDone() const { return state->isDone; }
    bool IsCanceled() const { return state->IsCanceled(); }
    bool IsFaulted() const { return state->error && !IsCanceled(); }

    /// The result, or its error thrown again. Throws std::logic_error before it is done: nothing ever blocks.
    T Get() const {
        if (!IsDone()) throw std::logic_error("The future is not done yet");
        if (state->error) std::rethrow_exception(state->error);
        if constexpr (!std::is_void_v<T>) {
            const std::optional<FutureDetail::Stored<T>>& value = state->value;
            if (!value) throw std::logic_error("The future is done without a result");
            return *value;
        }
    }

    /// Calls back when it is done, however it ends; at once if it already is.
    void Then(Callback<> continuation) const {
        if (IsDone()) return continuation();
        state->continuations.push_back(std::move(continuation));
    }

    /// For a future that nobody waits for: its error, if any, goes to the log.
    void Forget() const {
        Then([raw = state.get()] { FutureDetail::LogFailure(*raw); });
    }

    bool await_ready() const { return IsDone(); }
    void await_suspend(Routine::Coroutine waiter) const {
        Wait::Until([state = state] { return state->isDone; }).await_suspend(waiter);
    }
    template <class Waiter>
    void await_suspend(std::coroutine_handle<Waiter> waiter) const {
        Then(FutureDetail::MakeResumer(waiter, waiter.promise().owner));
    }
    T await_resume() const { return Get(); }

private:
    friend class Promise<T>;
    explicit Future(std::shared_ptr<FutureDetail::State<T>> state) : state(std::move(state)) {}

    std::shared_ptr<FutureDetail::State<T>> state;
};

/// Done after so much unscaled time, or cancelled in the frame after the token is.
Future<> Delay(int milliseconds, CancellationToken token = {});
/// Done when all are. It then carries the first error among them.
Future<> WhenAll(std::vector<Future<>> futures);

}  // namespace Inkvale
