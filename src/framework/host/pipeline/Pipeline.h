/*
 * Runs queued tasks in sequence and sums up their outcome as one status. All tasks are prepared
 * first; then each is popped, checked against the state so far, and awaited. A task's error is
 * logged, kept and counted as a failure, and the loop goes on, so that later tasks made for
 * failure or cancellation still get their turn. An error in preparation ends the run before any
 * task is popped.
 */
#pragma once

#include <deque>

#include "framework/host/Failures.h"
#include "framework/host/pipeline/IPipelineTask.h"

namespace Inkvale::Framework {

/// Runs its tasks one after another over a shared context, taking each out of a queue that others may share.
template <class T>
class Pipeline final : public PipelineBase {
public:
    using Task = std::shared_ptr<IPipelineTask<T>>;
    using Queue = std::deque<Task>;

    Pipeline(std::shared_ptr<T> context, std::shared_ptr<Queue> queue)
        : context(std::move(context)), tasksQueue(std::move(queue)) {}
    Pipeline(std::shared_ptr<T> context, Queue tasks)
        : Pipeline(std::move(context), std::make_shared<Queue>(std::move(tasks))) {}

    T& Context() const { return *context; }

    Future<PipelineStatus> ExecuteAsync() override {
        if (status > PipelineStatus::WaitingToRun)
            throw std::logic_error("The pipeline is already awaiting execution.");
        status = PipelineStatus::Running;
        PrepareTasks();
        while (!tasksQueue->empty()) {
            const Task task = tasksQueue->front();
            // Popped before the await, so that another pipeline on the same queue cannot take this
            // task while it runs. A task queued meanwhile is still reached by this loop.
            tasksQueue->pop_front();
            if (co_await ExecuteTaskAsync(task) == PipelineTaskStatus::Failed) hasFailedTasks = true;
        }
        status = hasFailedTasks ? PipelineStatus::Failed : PipelineStatus::Succeeded;
        // Cancellation outranks the other outcomes, even when every task had succeeded.
        if (IsCancellationRequested()) status = PipelineStatus::Canceled;
        co_return status;
    }

private:
    void PrepareTasks() try {
        // Walks a copy, since a Prepare that changes the queue would break the iteration.
        for (const Task& task : Queue(*tasksQueue)) task->Prepare(*this);
    } catch (...) {
        KeepCurrentError();
        status = PipelineStatus::Failed;
        throw;
    }

    // Takes the task by value, so the coroutine keeps its own owner while suspended.
    Future<PipelineTaskStatus> ExecuteTaskAsync(Task task) {
        PipelineTaskRunCase needed = task->RunCase();
        if (hasFailedTasks) needed = needed | PipelineTaskRunCase::OnFailure;
        if (IsCancellationRequested()) needed = needed | PipelineTaskRunCase::OnCancel;
        // Adding a flag changes the value only if the task lacks it. After a failure, OnSuccess
        // gives 1 | 2 = 3, which differs from 1, so the task is skipped; OnFailure gives 2 | 2 = 2
        // and runs. After a failure and a cancellation a task needs both flags: OnFailure alone
        // gives 6 and is skipped.
        if (needed != task->RunCase()) co_return PipelineTaskStatus::None;
        try {
            co_return co_await task->ExecuteAsync(*this, *context);
        } catch (...) {
            KeepCurrentError();
        }
        co_return PipelineTaskStatus::Failed;
    }

    // Call it only inside a catch block, where there is a current exception to keep.
    void KeepCurrentError() {
        LogCurrentError();
        RegisterException(std::current_exception());
    }

    std::shared_ptr<T> context;
    std::shared_ptr<Queue> tasksQueue;
};

}  // namespace Inkvale::Framework
