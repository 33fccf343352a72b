#pragma once

#include <deque>

#include "engine/base/ClassWide.h"
#include "framework/host/pipeline/PipelineBase.h"

namespace Inkvale::Framework {

/// Owns the pipelines submitted to it and runs them one at a time, in order, however each ends.
class PipelineExecutor final : public Object {
public:
    static PipelineExecutor& Instance() { return ClassWide<PipelineExecutor>(); }

    bool IsRunning() const { return isRunning; }
    /// Throws std::logic_error for a pipeline that was submitted or run before.
    void Add(std::shared_ptr<PipelineBase> pipeline);

private:
    Future<> Execute();

    std::deque<std::shared_ptr<PipelineBase>> pipelines;
    bool isRunning = false;
};

}  // namespace Inkvale::Framework
