#pragma once

#include <typeinfo>

#include "engine/base/Object.h"

namespace Inkvale {

[[noreturn]] void ThrowNullReference(const std::type_info& pointerType);

/// A weak reference that reads as null once its target is destroyed; using a null one throws.
/// It converts to and from `T*`, so parameters are plain pointers and whatever is kept across a call is a `Ref`.
/// `T` may be incomplete, or an interface of an `Object`.
template <class T>
class Ref {
public:
    constexpr Ref() = default;
    constexpr Ref(std::nullptr_t) {}

    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(U* object) : pointer(object), lifetime(LifetimeOf(object)) {}

    template <class U>
        requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>)
    Ref(const Ref<U>& other) : pointer(other.Get()), lifetime(other.GetLifetime()) {}

    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const std::shared_ptr<U>& object) : Ref(object.get()) {}

    T* Get() const { return lifetime.IsAlive() ? pointer : nullptr; }
    operator T*() const { return Get(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!lifetime.IsAlive()) ThrowNullReference(typeid(T*));
        return pointer;
    }

    /// The target as another of its classes or interfaces, or null.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    const Lifetime& GetLifetime() const { return lifetime; }

private:
    T* pointer = nullptr;
    Lifetime lifetime;
};

template <class T>
Ref(T*) -> Ref<T>;

}  // namespace Inkvale
