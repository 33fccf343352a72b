#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <mutex>

#include "foundation/ioc/IServiceProvider.h"

namespace Inkvale {

class ServiceProviderEngine;

/// Caches the services made in one scope and disposes them with it.
class ServiceProviderEngineScope final : public IServiceScope {
public:
    explicit ServiceProviderEngineScope(std::shared_ptr<ServiceProviderEngine> engine) : engine(std::move(engine)) {}

    using IServiceProvider::GetService;

    ServiceInstance GetService(ServiceType type) override;
    void Dispose() override;

    ServiceProviderEngine& Engine() const { return *engine; }
    /// `create` runs under the scope's lock, so two threads get one instance.
    ServiceInstance GetOrCreate(ServiceType key, const std::function<ServiceInstance()>& create);
    void Capture(const ServiceInstance& service);

private:
    std::shared_ptr<ServiceProviderEngine> engine;
    std::recursive_mutex mutex;
    std::atomic<bool> isDisposed = false;
    std::vector<ServiceInstance> disposables;
    std::map<ServiceType, ServiceInstance> resolvedServices;
};

}  // namespace Inkvale
