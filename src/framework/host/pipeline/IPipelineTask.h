#pragma once

#include "framework/host/pipeline/PipelineBase.h"

namespace Inkvale::Framework {

enum class PipelineTaskStatus { None = 0, Succeeded = 1, Failed = 2, Canceled = 3 };

/// Flags. Every task runs while all is well, so OnSuccess changes nothing.
enum class PipelineTaskRunCase { None = 0, OnSuccess = 1, OnFailure = 2, OnCancel = 4, Always = 7 };

constexpr PipelineTaskRunCase operator|(PipelineTaskRunCase a, PipelineTaskRunCase b) {
    return static_cast<PipelineTaskRunCase>(static_cast<int>(a) | static_cast<int>(b));
}

/// One step of a pipeline.
template <class TContext>
class IPipelineTask {
public:
    virtual ~IPipelineTask() = default;

    virtual PipelineTaskRunCase RunCase() const = 0;
    virtual PipelineTaskStatus Status() const = 0;
    /// Called for every task before the first is run.
    virtual void Prepare(PipelineBase& pipeline) = 0;
    virtual Future<PipelineTaskStatus> ExecuteAsync(PipelineBase& pipeline, TContext& context) = 0;
};

}  // namespace Inkvale::Framework
