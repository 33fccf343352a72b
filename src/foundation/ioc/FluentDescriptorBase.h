#pragma once

#include "foundation/ioc/ServiceDescriptor.h"

namespace Inkvale {

class IServiceContainer;

/// What all builders of a registration share. `Self` is the builder, so that its own setters chain with these.
template <class Self, class Container = IServiceContainer>
class FluentDescriptorBase {
public:
    explicit FluentDescriptorBase(Container& container) : container(&container) {}

    Self& SetLifetime(ServiceLifetime lifetime) {
        descriptor.lifetime = lifetime;
        return Builder();
    }

    Self& BindTo(ServiceType abstraction, ServiceBindingOptions options = ServiceBindingOptions::None) {
        descriptor.bindings.push_back({abstraction, options});
        return Builder();
    }

    template <class TAbstraction>
    Self& BindTo(ServiceBindingOptions options = ServiceBindingOptions::None) {
        return BindTo(ServiceType::Of<TAbstraction>(), options);
    }

    Self& SetImplementationInstance(ServiceInstance instance) {
        descriptor.implementationInstance = std::move(instance);
        return Builder();
    }

    /// Each of these four registers the service.
    void Apply() { container->AddService(Builder().Build()); }
    void AsSingleton() { SetLifetime(ServiceLifetime::Singleton).Apply(); }
    void AsScoped() { SetLifetime(ServiceLifetime::Scoped).Apply(); }
    void AsTransient() { SetLifetime(ServiceLifetime::Transient).Apply(); }

protected:
    ServiceDescriptor descriptor;

private:
    Self& Builder() { return static_cast<Self&>(*this); }

    Container* container;
};

}  // namespace Inkvale
