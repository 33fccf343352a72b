/*
 * Builds and starts a host, and turns the outcome of the start into a future that completes even
 * when the start fails.
 */
#include "framework/host/IAppHostBuilder.h"

#include <thread>

#include "engine/base/Log.h"
#include "framework/host/Failures.h"

namespace Inkvale::Framework {

Future<> IAppHostBuilder::BuildAndRunAsync(std::shared_ptr<IAppLifecycleHandler> handler) {
    return ApplyEngineExceptionLogger(AddAppLifecycleHandler(std::move(handler)).Build()->RunAsync());
}

Future<> ApplyEngineExceptionLogger(const Future<>& operation) {
    const Promise<> logged;
    operation.Then([operation, logged] {
        Log::Info("Thread Id = {0}", std::hash<std::thread::id>()(std::this_thread::get_id()));
        try {
            // Get rethrows a failure inside the try, so that the catch has a current exception to
            // log.
            operation.Get();
        } catch (...) {
            LogCurrentError();
        }
        logged.TrySetResult();
    });
    return logged.GetFuture();
}

}  // namespace Inkvale::Framework
