#pragma once

#include "foundation/scheduling/SchedulerTask.h"

namespace Inkvale {

/// What may follow its owner in a call to the scheduler: one of its methods, or a lambda that may capture it.
template <class Function>
concept OwnedFunction = !std::is_same_v<Function, Callback<>>;

/// Delayed and repeating calls on the main thread. Additions and removals count from the next tick, and a task fires
/// at most once a frame. A task whose scene object or component is gone never fires.
///
///     Scheduler::Instance()->CallMethodWithDelay(this, &Loader::Finish, 0.5f);
///     Scheduler::Instance()->CallMethodWithDelay(spinId, {this, [this] { ... }}, 0.5f);   // under another key
///     Scheduler::Instance()->UnscheduleAllMethodForTarget(this);
class IScheduler {
public:
    virtual ~IScheduler() = default;

    /// Repeats the call; an interval of 0 means every frame. Scheduling the same pair again only restarts it with the
    /// new interval.
    virtual void ScheduleMethod(SchedulerTarget target, Callback<> selector, float interval = 0,
                                bool isNeedUnscaledDeltaTime = false) = 0;
    /// Always a new task. Any thread may call this one.
    virtual std::shared_ptr<SchedulerTask> CallMethodWithDelay(SchedulerTarget target, Callback<> selector, float delay,
                                                               bool isNeedUnscaledDeltaTime = false) = 0;

    virtual void UnscheduleAllMethodForTarget(SchedulerTarget target) = 0;
    virtual void UnscheduleMethod(SchedulerTarget target, const Callback<>& selector) = 0;
    /// Null is harmless.
    virtual void UnscheduleTask(const std::shared_ptr<SchedulerTask>& task) = 0;

    virtual void PauseMethod(SchedulerTarget target, const Callback<>& selector) = 0;
    virtual void UnpauseMethod(SchedulerTarget target, const Callback<>& selector) = 0;
    virtual void PauseAllMethodForTarget(SchedulerTarget target) = 0;
    virtual void UnpauseAllMethodForTarget(SchedulerTarget target) = 0;

    /// Below, the owner of the function is the target too. A pending delay keeps a plain owner alive; a repeating
    /// task does not.
    template <class Owner, OwnedFunction Function>
    void ScheduleMethod(Owner* owner, Function function, float interval = 0, bool isNeedUnscaledDeltaTime = false) {
        ScheduleMethod(owner, Callback<>::Weak(owner, std::move(function)), interval, isNeedUnscaledDeltaTime);
    }

    template <class Owner, OwnedFunction Function>
    std::shared_ptr<SchedulerTask> CallMethodWithDelay(Owner* owner, Function function, float delay,
                                                       bool isNeedUnscaledDeltaTime = false) {
        return CallMethodWithDelay(owner, Callback<>(owner, std::move(function)), delay, isNeedUnscaledDeltaTime);
    }

    template <class Owner, OwnedFunction Method>
    void UnscheduleMethod(Owner* owner, Method method) {
        UnscheduleMethod(owner, Callback<>(owner, method));
    }

    template <class Owner, OwnedFunction Method>
    void PauseMethod(Owner* owner, Method method) {
        PauseMethod(owner, Callback<>(owner, method));
    }

    template <class Owner, OwnedFunction Method>
    void UnpauseMethod(Owner* owner, Method method) {
        UnpauseMethod(owner, Callback<>(owner, method));
    }
};

}  // namespace Inkvale
