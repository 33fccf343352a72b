/*
 * Runs submitted pipelines from one loop, which the first submission starts and an empty queue
 * ends.
 */
#include "framework/host/pipeline/PipelineExecutor.h"

#include "engine/base/Log.h"

namespace Inkvale::Framework {

void PipelineExecutor::Add(std::shared_ptr<PipelineBase> pipeline) {
    if (!pipeline->TrySetWaitingToRun())
        throw std::logic_error("The pipeline is already added to another pipeline executor");
    // Queued before the loop starts, because the loop ends at once on an empty queue. While it
    // runs, adding is enough.
    pipelines.push_back(std::move(pipeline));
    if (!isRunning) Execute().Forget();
}

Future<> PipelineExecutor::Execute() {
    Log::Info("Executor: Started.");
    isRunning = true;
    // The pipeline stays at the front until it has finished, so the queue owns it across the
    // await.
    for (; !pipelines.empty(); pipelines.pop_front()) {
        try {
            co_await pipelines.front()->ExecuteAsync();
        } catch (...) {
            // The pipeline has logged and kept its own errors.
        }
    }
    Log::Info("Executor: Finished.");
    isRunning = false;
}

}  // namespace Inkvale::Framework
