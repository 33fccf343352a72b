#pragma once

#include "engine/scene/Behaviour.h"
#include "foundation/singletons/EngineSingleton.h"

namespace Inkvale {

/// Lets a manager keep its instances out of the registry of singletons.
class ISingletonBehaviour {
public:
    virtual ~ISingletonBehaviour() = default;
    /// False keeps an instance out of the registry.
    virtual bool IsSingletonObject() const = 0;
};

/// The base of a scene-wide manager T: the first instance to wake is the one. An override of Awake or OnDestroy must
/// call the one here.
template <class T>
class SingletonBehaviour : public Behaviour, public ISingletonBehaviour {
public:
    /// When none has woken, creates a bare one, without authored fields. Null once the last has been destroyed.
    static Ref<T> Instance() { return EngineSingleton<T>::GetSingleton(true); }
    static Ref<T> InstanceIfExist() { return EngineSingleton<T>::GetSingleton(false); }
    static bool HasFoundInstance() { return EngineSingleton<T>::HasFoundInstance(); }

    bool IsSingletonObject() const override { return true; }

protected:
    void Awake() override {
        if (IsSingletonObject()) EngineSingleton<T>::InternalAwake(static_cast<T&>(*this));
    }

    void OnDestroy() override {
        if (IsSingletonObject()) EngineSingleton<T>::InternalDestroy();
    }
};

}  // namespace Inkvale
