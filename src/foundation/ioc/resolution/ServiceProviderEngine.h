#pragma once

#include <atomic>
#include <map>
#include <mutex>

#include "foundation/ioc/ServiceContainer.h"
#include "foundation/ioc/resolution/CallSite.h"
#include "foundation/ioc/resolution/ServiceProviderEngineScope.h"

namespace Inkvale {

/// The registration tables behind a ServiceContainer, and the way from a request to a plan.
class ServiceProviderEngine final : public Object, public IServiceContainer {
public:
    explicit ServiceProviderEngine(ServiceContainerOptions options);

    using IServiceProvider::GetService;

    int Count() const override;
    void AddService(const ServiceDescriptor& descriptor) override;
    bool RemoveService(const ServiceDescriptor& descriptor) override;
    ServiceInstance GetService(ServiceType type) override { return Resolve(type, rootScope); }
    std::shared_ptr<IServiceScope> CreateScope() override;
    void Dispose() override;

    const ServiceContainerOptions& ContainerOptions() const { return options; }
    ServiceProviderEngineScope& RootScope() { return rootScope; }
    /// The registrations bound to the abstraction, oldest first.
    ServiceEntities EntitiesOf(ServiceType abstraction) const;
    ServiceInstance Resolve(ServiceType type, ServiceProviderEngineScope& scope);

private:
    struct ServiceEntityCollection {
        ServiceEntities entities;
        ServiceBindingOptions options = ServiceBindingOptions::None;
    };

    /// What the engine owns refers to it by this pointer, which does not keep it alive.
    std::shared_ptr<ServiceProviderEngine> Unowned() { return {std::shared_ptr<void>(), this}; }
    void ThrowIfDisposed() const;
    ServiceInstance Produce(ServiceEntity& entity, ServiceProviderEngineScope& scope);

    const ServiceContainerOptions options;
    /// Guards the tables and the plans. No service's code runs under it.
    mutable std::recursive_mutex mutex;
    std::map<ServiceType, std::shared_ptr<ServiceEntity>> implementations;
    std::map<ServiceType, ServiceEntityCollection> bindings;
    std::atomic<bool> isDisposed = false;
    ServiceProviderEngineScope rootScope;
};

}  // namespace Inkvale
