#pragma once

#include "engine/base/Callback.h"
#include "foundation/services/InitQueueServiceAttribute.h"
#include "foundation/services/InitializationStatus.h"

namespace Inkvale {

class IServiceContainer;

/// A service with a start of its own, for which the InitializationQueue waits.
class IInitializableService {
public:
    using ErrorCallback = Callback<IInitializableService*, InitializationStatus>;

    virtual ~IInitializableService() = default;

    /// Calls one of the two, now or later, on the main thread. Only the first report counts.
    virtual void InitializeService(IServiceContainer& container, Callback<> onCompleteCallback,
                                   ErrorCallback onErrorCallback) = 0;

    /// While true, the queue's time-out stands still.
    virtual bool IsWaitingForPlayer() const { return false; }
    /// True when its failure means that the game must not start.
    virtual bool HaltsStartUpOnFailure() const { return false; }
};

}  // namespace Inkvale
