#pragma once

#include "engine/assets/Asset.h"
#include "engine/base/Ref.h"

namespace Inkvale {

class FieldReader;
template <class T>
struct FieldCodec;

/// What the links to all classes of settings share.
class SettingsLinkBase {
protected:
    /// Throws when the asset is of another class than the link says.
    [[noreturn]] void ThrowWrongClass(const std::type_info& expected) const;

    Ref<Asset> asset;

    friend struct FieldCodec<SettingsLinkBase>;
};

/// A link of the settings hub, used like a `Ref`. Only the code that follows it needs to know `T`, so the hub includes
/// none of what it hands out. The linked file names its own class.
template <class T>
class SettingsLink : public SettingsLinkBase {
public:
    T* Get() const {
        if (asset && !typed) {
            typed = asset.template As<T>();
            if (!typed) ThrowWrongClass(typeid(T));
        }
        return typed;
    }
    operator T*() const { return Get(); }
    T* operator->() const {
        T* target = Get();
        if (!target) ThrowNullReference(typeid(T*));
        return target;
    }
    T& operator*() const { return *operator->(); }

private:
    mutable Ref<T> typed;
};

template <>
struct FieldCodec<SettingsLinkBase> {
    static void Read(SettingsLinkBase& link, const Json& json, FieldReader& reader);
    static Json Write(const SettingsLinkBase& link);
};

template <class T>
struct FieldCodec<SettingsLink<T>> : FieldCodec<SettingsLinkBase> {};

}  // namespace Inkvale
