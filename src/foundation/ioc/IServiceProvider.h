#pragma once

#include "foundation/ioc/IDisposable.h"
#include "foundation/ioc/ServiceType.h"

namespace Inkvale {

/// Answers requests for services by abstraction. Of several bound to one, the latest registered answers.
/// A share keeps a plain service alive; keep one that lives in the scene as a `Ref` instead.
class IServiceProvider {
public:
    virtual ~IServiceProvider() = default;

    /// Null when nothing is bound to the type.
    virtual ServiceInstance GetService(ServiceType type) = 0;

    /// The required forms throw std::logic_error where the others give nothing.
    ServiceInstance GetRequiredService(ServiceType type);
    ServiceList<Object> GetServices(ServiceType type);
    ServiceList<Object> GetRequiredServices(ServiceType type);

    template <class T>
    std::shared_ptr<T> GetService() {
        return ServiceRequest<T>::Cast(GetService(ServiceType::Of<T>()));
    }

    template <class T>
    std::shared_ptr<T> GetRequiredService() {
        auto service = GetService<T>();
        if (!service) ThrowMissing(ServiceType::Of<T>());
        return service;
    }

    template <class T>
    ServiceList<T> GetServices() {
        return ServiceRequest<ServiceList<T>>::Cast(GetService(ServiceType::Of<ServiceList<T>>()));
    }

    template <class T>
    ServiceList<T> GetRequiredServices() {
        auto services = GetServices<T>();
        if (services.empty()) ThrowMissing(ServiceType::Of<T>());
        return services;
    }

private:
    [[noreturn]] static void ThrowMissing(ServiceType type);
};

/// A provider with scoped services of its own, which it disposes with itself, the newest first.
class IServiceScope : public IServiceProvider, public IDisposable {};

class IServiceScopeFactory {
public:
    virtual ~IServiceScopeFactory() = default;
    virtual std::shared_ptr<IServiceScope> CreateScope() = 0;
};

}  // namespace Inkvale
