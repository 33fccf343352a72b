#pragma once

#include <optional>

#include "foundation/ioc/ServiceType.h"

namespace Inkvale {

/// A service's place in the InitializationQueue. The class declares it, and subclasses inherit it:
///
///     static InitQueueServiceAttribute InitQueueService() { return {4, ServiceType::Of<IAdvertisingManager>()}; }
struct InitQueueServiceAttribute {
    int order = 0;
    /// The interface under which it is registered once started; none leaves it unregistered.
    std::optional<ServiceType> bindTo;
    /// A note for readers: the order alone decides.
    std::vector<ServiceType> dependencies;
    /// For a class that may be in use before the queue arrives: gives that one instance, so that no second is made.
    ServiceInstance (*sharedInstance)() = nullptr;
};

}  // namespace Inkvale
