#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "engine/base/Object.h"

namespace Inkvale {

struct RunningRoutine;

/// What a routine can `co_await`, beside another routine.
struct Wait {
    enum class Kind { Frame, FixedStep, EndOfFrame, Seconds, RealSeconds, Condition };

    static Wait Frame() { return {Kind::Frame}; }
    static Wait FixedStep() { return {Kind::FixedStep}; }
    static Wait EndOfFrame() { return {Kind::EndOfFrame}; }
    static Wait Seconds(float seconds) { return {Kind::Seconds, seconds}; }
    static Wait RealSeconds(float seconds) { return {Kind::RealSeconds, seconds}; }
    /// Goes on at once if the condition holds, otherwise asks once a frame.
    static Wait Until(std::function<bool()> condition) { return {Kind::Condition, 0.0f, std::move(condition)}; }

    bool await_ready() const { return kind == Kind::Condition && condition(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiter) const {
        Begin(*waiter.promise().running);
    }
    void await_resume() const {}

    Kind kind = Kind::Frame;
    float seconds = 0.0f;
    std::function<bool()> condition;

private:
    void Begin(RunningRoutine& routine) const;
};

/// A coroutine that spans frames. Write it as a method or function, never as a lambda with captures, and take
/// parameters by value. A method's routine ends when its scene object or component is gone, and keeps a plain object
/// alive. It does nothing until it is started or awaited.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        promise_type() = default;
        template <class Self, class... Rest>
            requires std::is_base_of_v<Object, Self>
        explicit promise_type(Self& self, Rest&...) : owner(self.GetLifetime()), hold(owner) {}

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        Lifetime owner;
        Hold hold;
        RunningRoutine* running = nullptr;
        std::exception_ptr error;
    };
    using Coroutine = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : coroutine(std::exchange(other.coroutine, nullptr)) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine();

    bool await_ready() const { return false; }
    void await_suspend(Coroutine waiter) const;
    /// An error of the awaited routine goes on in the one that awaited it.
    void await_resume() const;

private:
    friend struct RunningRoutine;
    explicit Routine(Coroutine coroutine) : coroutine(coroutine) {}

    Coroutine coroutine;
};

/// Names a started routine. Dropping the handle does not stop it.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RunningRoutine> routine) : routine(std::move(routine)), wasStarted(true) {}

    bool IsRunning() const;
    /// Safe on an empty or ended handle, and from inside the routine, which then ends at its next wait.
    void Stop() const;
    /// Whether it ever named a routine.
    explicit operator bool() const { return wasStarted; }

private:
    std::weak_ptr<RunningRoutine> routine;
    bool wasStarted = false;
};

/// Runs a routine that has no host, up to its first wait inside this call. See also `Behaviour::StartRoutine`.
RoutineHandle RunRoutine(Routine routine);

}  // namespace Inkvale
