#pragma once

#include "engine/base/TypeName.h"
#include "foundation/services/InitQueueServiceAttribute.h"
#include "foundation/singletons/PersistentObject.h"

namespace Inkvale {

/// What the InitializationQueue needs to know of a class of service, and the closed list of those that its
/// configuration can name.
struct ServiceClass {
    /// Call it in the folder's Register function. A component that a template names needs the TypeRegistry too.
    template <class T>
    static void Register(std::string name) {
        Register(std::move(name), Of<T>());
    }
    static void Register(std::string name, ServiceClass serviceClass);
    static const ServiceClass* Find(std::string_view name);

    template <class T>
    static ServiceClass Of() {
        static_assert(
            requires { T::InitQueueService(); }, "The type must implement by InitQueueServiceAttribute attribute!");
        return {ServiceType::Of<T>(), T::InitQueueService(), &Create<T>,
                [](SceneObject& object) -> ServiceInstance { return object.GetComponent<T>(); }};
    }

    ServiceType serviceType;
    InitQueueServiceAttribute attribute;
    ServiceInstance (*create)();
    ServiceInstance (*findOn)(SceneObject& object);

private:
    template <class T>
    static ServiceInstance Create() {
        if constexpr (!std::is_default_constructible_v<T>) {
            return nullptr;
        } else if constexpr (std::is_base_of_v<Component, T>) {
            return CreatePersistentObject(TypeName(typeid(T)))->template AddComponent<T>();
        } else {
            return Make<T>();
        }
    }
};

}  // namespace Inkvale
