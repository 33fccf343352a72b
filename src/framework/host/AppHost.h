#pragma once

#include "framework/host/CommonAppHostBuilder.h"

namespace Inkvale::Framework {

/// The one active host. The game itself never starts one.
class AppHost {
public:
    static std::shared_ptr<IAppHost> Instance();
    static void SetInstance(std::shared_ptr<IAppHost> appHost);
    /// Throws std::logic_error without an active host.
    static IStorageService& StorageService();

    /// Throws std::logic_error while another host is active. Null empties the slot.
    static void AttachAppHost(std::shared_ptr<IAppHost> appHost);
    static void DetachAppHost(const IAppHost* appHost);
    /// A builder that holds the storage plugin.
    static std::shared_ptr<CommonAppHostBuilder> CreateDefault();
};

}  // namespace Inkvale::Framework
