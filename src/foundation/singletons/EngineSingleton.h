#pragma once

#include <typeinfo>

#include "engine/base/ClassWide.h"
#include "engine/scene/SceneObject.h"

namespace Inkvale {

/// The bookkeeping of one class of singleton component, apart from its type.
class SingletonRecord {
public:
    using AddComponent = Component* (*)(SceneObject& object);

    /// The persistent parent of the singletons that were created on demand.
    static Transform* AutocreateRoot();

    Component* Instance() const { return instance; }
    Component* GetOrCreate(const std::type_info& type, AddComponent addComponent);
    void InternalAwake(const std::type_info& type, Component& woken);
    void InternalDestroy(const std::type_info& type);

private:
    Ref<Component> instance;
    int globalInstanceCount = 0;
    /// Keeps a manager from being created again while the game shuts down.
    bool destroySingletonCalled = false;
};

/// The registry behind SingletonBehaviour<T>.
template <class T>
class EngineSingleton {
public:
    static Ref<T> GetSingleton(bool autoCreate) {
        const SingletonRecord::AddComponent add = [](SceneObject& object) -> Component* {
            if constexpr (std::is_default_constructible_v<T>) return object.AddComponent<T>();
            return nullptr;
        };
        return static_cast<T*>(autoCreate ? Record().GetOrCreate(typeid(T), add) : Record().Instance());
    }

    static bool HasFoundInstance() { return Record().Instance() != nullptr; }
    static void InternalAwake(T& instance) { Record().InternalAwake(typeid(T), instance); }
    static void InternalDestroy() { Record().InternalDestroy(typeid(T)); }

private:
    struct OwnRecord : SingletonRecord {};

    static SingletonRecord& Record() { return ClassWide<OwnRecord>(); }
};

}  // namespace Inkvale
