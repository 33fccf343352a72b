#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <vector>

#include "foundation/ioc/ServiceConstructor.h"

namespace Inkvale {

class IServiceProvider;

enum class ServiceLifetime { Singleton = 0, Scoped = 1, Transient = 2 };

/// An exclusive binding needs an abstraction that nobody is bound to, and then reserves it.
enum class ServiceBindingOptions { None = 0, Exclusive = 1, Default = None };

/// An abstraction under which a service can be asked for.
struct ServiceBinding {
    ServiceType type;
    ServiceBindingOptions options = ServiceBindingOptions::None;

    bool operator==(const ServiceBinding&) const = default;
};

/// A function that makes a service. Copies of one factory are equal.
class ServiceFactory {
public:
    ServiceFactory() = default;
    template <std::invocable<IServiceProvider&> Function>
    ServiceFactory(Function make) : function(std::make_shared<Erased>(std::move(make))) {}

    explicit operator bool() const { return function != nullptr; }
    ServiceInstance operator()(IServiceProvider* provider) const { return (*function)(*provider); }
    bool operator==(const ServiceFactory&) const = default;

private:
    using Erased = std::function<ServiceInstance(IServiceProvider&)>;
    std::shared_ptr<Erased> function;
};

/// One registration. The service is the instance if there is one, else what the factory makes, else constructed.
struct ServiceDescriptor {
    ServiceLifetime lifetime = ServiceLifetime::Singleton;
    std::optional<ServiceType> implementationType;
    std::vector<ServiceBinding> bindings;
    ServiceInstance implementationInstance;
    ServiceFactory implementationFactory;
    std::vector<ServiceConstructor> constructors;

    template <class TImplementation>
    static ServiceDescriptor For(ServiceLifetime lifetime, std::vector<ServiceBinding> bindings,
                                 ServiceFactory factory = {}) {
        return {lifetime,           ServiceType::Of<TImplementation>(),          std::move(bindings), nullptr,
                std::move(factory), ServiceConstructor::AllOf<TImplementation>()};
    }

    /// A singleton under the instance's own run-time type.
    static ServiceDescriptor ForInstance(const ServiceInstance& instance, std::vector<ServiceBinding> bindings) {
        const Object& object = *Ref(instance.Get());
        return {ServiceLifetime::Singleton, ServiceType{typeid(object)}, std::move(bindings), instance};
    }

    /// Every registered service has one; throws std::invalid_argument for a descriptor without.
    ServiceType RequiredImplementationType() const {
        if (!implementationType) throw std::invalid_argument("A service needs an implementation type.");
        return *implementationType;
    }

    bool operator==(const ServiceDescriptor& other) const {
        return lifetime == other.lifetime && implementationType == other.implementationType &&
               bindings == other.bindings && implementationInstance == other.implementationInstance &&
               implementationFactory == other.implementationFactory;
    }
};

}  // namespace Inkvale
