#pragma once

#include "foundation/ioc/IServiceProvider.h"
#include "foundation/ioc/ServiceFluentDescriptor.h"

namespace Inkvale {

template <class T>
class EngineFluentDescriptor;

/// Holds registrations and answers requests from its root scope. Safe on any thread. Misuse throws std::logic_error.
class IServiceContainer : public IServiceProvider, public IServiceScopeFactory, public IDisposable {
public:
    using Options = ServiceBindingOptions;

    /// A container registers itself as provider, container and scope factory; a new one counts these.
    static constexpr int OwnServiceCount = 3;

    virtual int Count() const = 0;
    /// One registration per implementation type. One that is refused changes nothing.
    virtual void AddService(const ServiceDescriptor& descriptor) = 0;
    /// Removes the registration that equals the descriptor. Instances made for it stay cached.
    virtual bool RemoveService(const ServiceDescriptor& descriptor) = 0;

    template <class T = void>
    ServiceFluentDescriptor<T> CreateService(ServiceInstance instance = nullptr) {
        return ServiceFluentDescriptor<T>(*this).SetImplementationInstance(std::move(instance));
    }

    template <class T = void>
    ServiceFluentDescriptor<T> CreateService(ServiceType implementationType) {
        return ServiceFluentDescriptor<T>(*this).SetImplementationType(implementationType);
    }

    /// Include EngineFluentDescriptor.h to use it.
    template <class T>
    EngineFluentDescriptor<T> CreateEngineService() {
        return EngineFluentDescriptor<T>(*this);
    }

    template <class TImplementation, class TAbstraction>
    void AddSingletonService(std::shared_ptr<TImplementation> instance, Options options = Options::None) {
        CreateService<TImplementation>(std::move(instance)).template BindTo<TAbstraction>(options).AsSingleton();
    }

    /// The shorthands below take `([factory,] [options])`; without a factory the service is constructed.
    template <class TImplementation, class TAbstraction, class... Arguments>
        requires(!(std::is_convertible_v<Arguments, ServiceInstance> || ...))
    void AddSingletonService(Arguments... arguments) {
        Add<TImplementation, TAbstraction>(ServiceLifetime::Singleton, std::move(arguments)...);
    }

    template <class TImplementation, class TAbstraction>
    void AddScopedService(auto... arguments) {
        Add<TImplementation, TAbstraction>(ServiceLifetime::Scoped, std::move(arguments)...);
    }

    template <class TImplementation, class TAbstraction>
    void AddTransientService(auto... arguments) {
        Add<TImplementation, TAbstraction>(ServiceLifetime::Transient, std::move(arguments)...);
    }

private:
    template <class TImplementation, class TAbstraction>
    void Add(ServiceLifetime lifetime, ServiceFactory factory, Options options = Options::None) {
        AddService(ServiceDescriptor::For<TImplementation>(lifetime, {{ServiceType::Of<TAbstraction>(), options}},
                                                           std::move(factory)));
    }

    template <class TImplementation, class TAbstraction>
    void Add(ServiceLifetime lifetime, Options options = Options::None) {
        Add<TImplementation, TAbstraction>(lifetime, ServiceFactory(), options);
    }
};

}  // namespace Inkvale
