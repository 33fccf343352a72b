/*
 * Offers a delay that ends quietly when cancelled, a wait that polls the network state, and access
 * to the function that posts work to the main thread.
 */
#include "foundation/http/TaskExtensions.h"

#include "engine/base/Log.h"
#include "engine/base/MainThread.h"
#include "foundation/scheduling/ThreadDispatcher.h"
#include "platform/NetworkState.h"
#include "platform/Platform.h"

namespace Inkvale {

// The caller gets the future of a separate promise, not the delay's own, so a cancelled delay does
// not reach it as an exception.
Future<> TaskExtensions::DelayWithoutException(int milliseconds, CancellationToken token) {
    const Promise<> ended;
    Delay(milliseconds, std::move(token)).Then([ended] { ended.TrySetResult(); });
    return ended.GetFuture();
}

// The token matters only while waiting: if the network is reachable at the first look, the loop is
// never entered.
Future<> TaskExtensions::WaitForInternetReachableAsync(CancellationToken token) {
    while (!Platform::Network().IsReachable()) co_await Delay(1000, token);
}

TaskExtensions::SynchronizationContext TaskExtensions::GetSynchronizationContext() {
    if (ThreadDispatcher::IsMainThread()) return &MainThread::Post;
    constexpr const char* Message = "Current SynchronizationContext is null.";
    Log::Write(LogLevel::Error, Message);
    throw std::logic_error(Message);
}

}  // namespace Inkvale
