#pragma once

#include "engine/base/Future.h"
#include "framework/host/AggregateException.h"

namespace Inkvale::Framework {

enum class PipelineStatus { None = 0, WaitingToRun = 1, Running = 2, Succeeded = 3, Failed = 4, Canceled = 5 };

/// A run of tasks, whatever their context. It runs once.
class PipelineBase : public Object {
public:
    PipelineStatus Status() const { return status; }
    bool IsCompleted() const { return status > PipelineStatus::Running; }
    bool IsCancellationRequested() const { return isCancellationRequested; }
    bool HasFailedTasks() const { return hasFailedTasks; }
    AggregateException Exceptions() const { return AggregateException(exceptions); }
    void RegisterException(std::exception_ptr exception) { exceptions.push_back(std::move(exception)); }
    /// The task that is running is not interrupted.
    void Cancel() { isCancellationRequested = true; }

    bool TrySetWaitingToRun() {
        if (status != PipelineStatus::None) return false;
        status = PipelineStatus::WaitingToRun;
        return true;
    }

    /// Fails only when run twice, or with an error out of a task's Prepare.
    virtual Future<PipelineStatus> ExecuteAsync() = 0;

protected:
    PipelineStatus status = PipelineStatus::None;
    bool hasFailedTasks = false;

private:
    Errors exceptions;
    bool isCancellationRequested = false;
};

}  // namespace Inkvale::Framework
