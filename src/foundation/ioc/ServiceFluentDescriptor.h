#pragma once

#include "foundation/ioc/FluentDescriptorBase.h"

namespace Inkvale {

/// Builds a registration step by step: `container.CreateService<Shop>().BindTo<IShop>().AsSingleton()`.
/// Without T, and unless a type is set, the service is registered under its instance's run-time type.
template <class T = void>
class ServiceFluentDescriptor final : public FluentDescriptorBase<ServiceFluentDescriptor<T>> {
public:
    explicit ServiceFluentDescriptor(IServiceContainer& container)
        : FluentDescriptorBase<ServiceFluentDescriptor>(container) {
        if constexpr (!std::is_void_v<T>) SetImplementationType<T>();
    }

    /// A type known only at run time cannot be constructed: it needs an instance or a factory.
    ServiceFluentDescriptor& SetImplementationType(ServiceType type) {
        this->descriptor.implementationType = type;
        this->descriptor.constructors.clear();
        return *this;
    }

    template <class TImplementation>
    ServiceFluentDescriptor& SetImplementationType() {
        this->descriptor.implementationType = ServiceType::Of<TImplementation>();
        this->descriptor.constructors = ServiceConstructor::AllOf<TImplementation>();
        return *this;
    }

    ServiceFluentDescriptor& SetImplementationFactory(const ServiceFactory& factory) {
        this->descriptor.implementationFactory = factory;
        return *this;
    }

    ServiceDescriptor Build() const {
        ServiceDescriptor built = this->descriptor;
        if (const Object* instance = built.implementationInstance.Get(); instance && !built.implementationType) {
            built.implementationType = ServiceType{typeid(*instance)};
        }
        return built;
    }
};

}  // namespace Inkvale
