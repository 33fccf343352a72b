#pragma once

#include "engine/base/Ref.h"

namespace Inkvale {

/// A service as the container holds it. Every service is an Object, so that it can be cast to each of its interfaces.
/// A plain one is kept alive; a scene object or component is not, and reads as null once it is gone.
class ServiceInstance {
public:
    ServiceInstance() = default;
    ServiceInstance(std::nullptr_t) {}
    template <class T>
    ServiceInstance(T* service) : lifetime(LifetimeOf(service)), hold(lifetime) {}
    template <class T>
    ServiceInstance(const std::shared_ptr<T>& service) : ServiceInstance(service.get()) {}
    // The analyser cannot see Hold's constructor, and so takes its fields for uninitialised.
    template <class T>
    // NOLINTNEXTLINE(clang-analyzer-optin.cplusplus.UninitializedObject)
    ServiceInstance(const Ref<T>& service) : ServiceInstance(service.Get()) {}

    /// For what the service itself owns.
    static ServiceInstance Weak(const Object& service) {
        ServiceInstance instance;
        instance.lifetime = service.GetLifetime();
        return instance;
    }

    Object* Get() const { return lifetime.Get(); }
    /// Null when it is no T.
    template <class T>
    T* As() const {
        return dynamic_cast<T*>(Get());
    }

    explicit operator bool() const { return lifetime.IsAlive(); }
    /// Whether it was ever given a service, even one that is gone by now.
    bool IsSet() const { return lifetime.IsSet(); }
    bool operator==(const ServiceInstance& other) const { return lifetime == other.lifetime; }

private:
    Lifetime lifetime;
    Hold hold;
};

}  // namespace Inkvale
