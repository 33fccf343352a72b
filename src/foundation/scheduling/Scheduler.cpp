/*
 * Runs delayed and repeating calls from Update. New tasks wait in addList, under the mutex, until
 * ApplyPendingChanges moves them to schedulers at the start of a tick; cancelling only sets a
 * flag, which the same step acts on. The list that Update walks therefore does not change under it
 * when a callback schedules or cancels. Pausing and cancelling by target go through Matching,
 * which searches both lists, so they also reach a task that has not had its first tick.
 */
#include "foundation/scheduling/Scheduler.h"

#include "engine/base/ClassWide.h"
#include "engine/base/Time.h"
#include "foundation/diagnostics/CustomDebug.h"
#include "foundation/services/InitQueueServiceAttribute.h"
#include "foundation/services/Services.h"
#include "foundation/singletons/PersistentObject.h"

namespace Inkvale {
namespace {

// Holds the interface rather than a Scheduler, so that a service registered as IScheduler can be
// used in its place.
struct SchedulerState {
    Ref<IScheduler> instance;
};

}  // namespace

IScheduler* Scheduler::Instance() {
    Ref<IScheduler>& instance = ClassWide<SchedulerState>().instance;
    if (!instance) instance = Services::GetService<IScheduler>();
    if (!instance) instance = CreatePersistentObject("Scheduler")->AddComponent<Scheduler>();
    return instance;
}

// Creates nothing, so the result is null until Instance() has been called.
IScheduler* Scheduler::InstanceIfExist() {
    return ClassWide<SchedulerState>().instance;
}

InitQueueServiceAttribute Scheduler::InitQueueService() {
    return {.order = -250, .bindTo = ServiceType::Of<IScheduler>(), .sharedInstance = []() -> ServiceInstance {
                return Instance();
            }};
}

void Scheduler::Update() {
    ApplyPendingChanges();
    const float scaledStep = Time::DeltaTime();
    const float unscaledStep = Time::UnscaledDeltaTime();
    for (const auto& task : schedulers) {
        // A paused task gathers no time and later resumes with the wait it had left. The removal
        // flag is not tested here, so a task that an earlier callback cancels in this pass still
        // fires if it is due.
        if (task->target == nullptr || task->paused) continue;
        task->elapsed += task->isNeedUnscaledDeltaTime ? unscaledStep : scaledStep;
        if (task->elapsed < task->interval) continue;
        // Subtracting instead of zeroing carries the excess over. With an interval of 0.5, an
        // elapsed 0.6 leaves 0.1 and the next call comes 0.4 later; an elapsed 1.2 fires once now,
        // leaves 0.7 and fires again on the next frame.
        task->elapsed -= task->interval;
        // Marked before the call, so Matching no longer finds this task while its callback runs. A
        // callback that schedules the same pair gets a new task instead of restarting the spent
        // one.
        if (task->autoRemove) task->isRemovalPending = true;
        task->method();
    }
}

void Scheduler::ScheduleMethod(SchedulerTarget target, Callback<> selector, float interval,
                               bool isNeedUnscaledDeltaTime) {
    const Tasks existing = Matching(target, &selector);
    for (const auto& task : existing) {
        CustomDebug::LogFormat("Scheduler: update interval for method Callback from: {0} to: {1}", task->interval,
                               interval);
        task->interval = interval;
        // Makes the new interval count in full: a task 4 seconds into its wait, rescheduled at 3,
        // would otherwise fire on the next tick. A paused task stays paused.
        task->elapsed = 0;
    }
    if (existing.empty())
        Add(std::make_shared<SchedulerTask>(target, std::move(selector), interval, isNeedUnscaledDeltaTime));
}

// The final true makes the task fire once. There is no search for an existing pair, so two equal
// calls give two independent tasks.
std::shared_ptr<SchedulerTask> Scheduler::CallMethodWithDelay(SchedulerTarget target, Callback<> selector, float delay,
                                                              bool isNeedUnscaledDeltaTime) {
    return Add(std::make_shared<SchedulerTask>(target, std::move(selector), delay, isNeedUnscaledDeltaTime, true));
}

void Scheduler::UnscheduleAllMethodForTarget(SchedulerTarget target) {
    for (const auto& task : Matching(target)) UnscheduleTask(task);
}

void Scheduler::UnscheduleMethod(SchedulerTarget target, const Callback<>& selector) {
    for (const auto& task : Matching(target, &selector)) UnscheduleTask(task);
}

// The callback stays in place until the next ApplyPendingChanges, so a task can cancel itself
// while it is running.
void Scheduler::UnscheduleTask(const std::shared_ptr<SchedulerTask>& task) {
    if (task) task->isRemovalPending = true;
}

void Scheduler::PauseMethod(SchedulerTarget target, const Callback<>& selector) {
    for (const auto& task : Matching(target, &selector)) task->paused = true;
}

void Scheduler::UnpauseMethod(SchedulerTarget target, const Callback<>& selector) {
    for (const auto& task : Matching(target, &selector)) task->paused = false;
}

void Scheduler::PauseAllMethodForTarget(SchedulerTarget target) {
    for (const auto& task : Matching(target)) task->paused = true;
}

void Scheduler::UnpauseAllMethodForTarget(SchedulerTarget target) {
    for (const auto& task : Matching(target)) task->paused = false;
}

std::shared_ptr<SchedulerTask> Scheduler::Add(std::shared_ptr<SchedulerTask> task) {
    const std::scoped_lock lock(mutex);
    // The returned pointer is copied before the lock is released; after that, another thread's
    // addition could reallocate the vector.
    return addList.emplace_back(std::move(task));
}

// Returns shared pointers, so callers can work on the tasks after the lock is gone. Tasks marked
// for removal are skipped, which lets a cancelled pair be scheduled afresh within the same frame.
Scheduler::Tasks Scheduler::Matching(SchedulerTarget target, const Callback<>* selector) {
    const auto matches = [&](const auto& task) {
        return task->target == target && !task->isRemovalPending && (!selector || task->method == *selector);
    };
    Tasks found;
    const std::scoped_lock lock(mutex);
    std::ranges::copy_if(schedulers, std::back_inserter(found), matches);
    std::ranges::copy_if(addList, std::back_inserter(found), matches);
    return found;
}

void Scheduler::ApplyPendingChanges() {
    {
        // The lock covers just the hand-over. Clearing a callback below may destroy what it
        // captured, and a destructor that called the scheduler under this non-recursive mutex
        // would deadlock.
        const std::scoped_lock lock(mutex);
        schedulers.insert(schedulers.end(), addList.begin(), addList.end());
        addList.clear();
    }
    std::erase_if(schedulers, [](const auto& task) {
        // An owner that keeps its own task would otherwise be kept alive by it.
        if (task->isRemovalPending) task->method = nullptr;
        return !task->method;
    });
}

}  // namespace Inkvale
