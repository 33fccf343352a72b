/*
 * Gathers tasks, a context and an optional executor through chained calls, and makes pipelines
 * from them. Building hands over the queue and the context themselves, not copies, so a task added
 * later still reaches a pipeline built earlier.
 */
#pragma once

#include "framework/host/pipeline/Pipeline.h"
#include "framework/host/pipeline/PipelineExecutor.h"

namespace Inkvale::Framework {

struct NullPipelineContext {};

/// Collects tasks. Its pipelines share its queue, so each task is run by only one of them.
template <class T = NullPipelineContext>
class PipelineBuilder {
public:
    explicit PipelineBuilder(std::shared_ptr<T> context = std::make_shared<T>()) : context(std::move(context)) {}

    PipelineBuilder& SetExecutor(std::shared_ptr<PipelineExecutor> value) {
        executor = std::move(value);
        return *this;
    }

    PipelineBuilder& AddTask(std::shared_ptr<IPipelineTask<T>> task) {
        tasks->push_back(std::move(task));
        return *this;
    }

    // If two pipelines are built over tasks A and B and the first runs to its end, the second
    // finds an empty queue and, unless cancelled, succeeds without running anything.
    std::shared_ptr<Pipeline<T>> Build() const { return Make<Pipeline<T>>(context, tasks); }

    std::shared_ptr<Pipeline<T>> BuildAndSubmit() const {
        // Without an executor of its own, the builder submits to the shared instance.
        auto pipeline = Build();
        (executor ? *executor : PipelineExecutor::Instance()).Add(pipeline);
        return pipeline;
    }

private:
    using Queue = typename Pipeline<T>::Queue;

    std::shared_ptr<Queue> tasks = std::make_shared<Queue>();
    std::shared_ptr<T> context;
    std::shared_ptr<PipelineExecutor> executor;
};

}  // namespace Inkvale::Framework
