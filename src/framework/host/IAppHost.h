#pragma once

#include "engine/base/Future.h"
#include "foundation/events/IEventAggregator.h"
#include "foundation/ioc/IServiceContainer.h"
#include "framework/host/IAppLifecycleDispatcher.h"

namespace Inkvale::Framework {

class IStorageService;

/// Owns an app's container, event aggregator, plugins and lifecycle handlers.
class IAppHost {
public:
    virtual ~IAppHost() = default;

    virtual IServiceContainer& GetServiceContainer() = 0;
    virtual IEventAggregator& GetEventAggregator() = 0;
    virtual IAppLifecycleDispatcher& GetAppLifecycleDispatcher() = 0;
    /// Throws when none is registered.
    virtual IStorageService& StorageService() = 0;
    /// Configures and runs the plugins layer by layer, then launches. An error ends the start and undoes nothing.
    virtual Future<> RunAsync() = 0;
};

}  // namespace Inkvale::Framework
