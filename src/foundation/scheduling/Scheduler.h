#pragma once

#include <mutex>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "foundation/scheduling/IScheduler.h"

namespace Inkvale {

struct InitQueueServiceAttribute;

/// The game's one IScheduler, ticked once a frame on a persistent object.
class Scheduler final : public Behaviour, public IScheduler {
public:
    /// Never null. The first call must be on the main thread.
    static IScheduler* Instance();
    static IScheduler* InstanceIfExist();
    static InitQueueServiceAttribute InitQueueService();

protected:
    void Update() override;

private:
    using Tasks = std::vector<std::shared_ptr<SchedulerTask>>;

    void ScheduleMethod(SchedulerTarget target, Callback<> selector, float interval,
                        bool isNeedUnscaledDeltaTime) override;
    std::shared_ptr<SchedulerTask> CallMethodWithDelay(SchedulerTarget target, Callback<> selector, float delay,
                                                       bool isNeedUnscaledDeltaTime) override;
    void UnscheduleAllMethodForTarget(SchedulerTarget target) override;
    void UnscheduleMethod(SchedulerTarget target, const Callback<>& selector) override;
    void UnscheduleTask(const std::shared_ptr<SchedulerTask>& task) override;
    void PauseMethod(SchedulerTarget target, const Callback<>& selector) override;
    void UnpauseMethod(SchedulerTarget target, const Callback<>& selector) override;
    void PauseAllMethodForTarget(SchedulerTarget target) override;
    void UnpauseAllMethodForTarget(SchedulerTarget target) override;

    std::shared_ptr<SchedulerTask> Add(std::shared_ptr<SchedulerTask> task);
    /// Active and pending tasks alike; of any method when `selector` is null.
    Tasks Matching(SchedulerTarget target, const Callback<>* selector = nullptr);
    void ApplyPendingChanges();

    Tasks schedulers;
    /// Guards `addList`, and is never held while a task runs.
    std::mutex mutex;
    Tasks addList;
};

}  // namespace Inkvale
