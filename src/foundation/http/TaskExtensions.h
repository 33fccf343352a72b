#pragma once

#include "engine/base/Future.h"

namespace Inkvale {

/// Waits and hand-overs for asynchronous code.
class TaskExtensions {
public:
    using SynchronizationContext = void (*)(Callback<> work);

    /// A cancellation ends the wait early, without an error.
    static Future<> DelayWithoutException(int milliseconds, CancellationToken token);
    /// Looks at once, and then every second.
    static Future<> WaitForInternetReachableAsync(CancellationToken token = {});

    /// What posts work to the calling thread. Only the main thread has one: elsewhere this logs and throws.
    static SynchronizationContext GetSynchronizationContext();

    /// Makes the call in the next frame. Main thread only.
    template <class... Args>
    static void PostToOnEngineThread(Callback<Args...> action, std::decay_t<Args>... arguments) {
        if (action) GetSynchronizationContext()([=]() mutable { action(arguments...); });
    }
};

}  // namespace Inkvale
