/*
 * Lets Java call a C++ function through an interface with one method. The value type picks the
 * default Java interface, whose name goes to the proxy base. A call is checked for its method name
 * and argument count, then its argument is converted and passed to the stored function. The JSON
 * form is a string callback under its own interface name, with a function that parses the text
 * first.
 */
#pragma once

#include "framework/host/interop/ParsingJson.h"
#include "platform/bridge/NativeProxy.h"

namespace Inkvale::Framework::AndroidJni {

// Serves the empty pack, but also a value type that has no specialization below, so a new type
// needs its own.
template <class... Value>
inline constexpr std::string_view DefaultInterface = "org.corbel.foundation.callbacks.EngineVoidCallback";
template <>
inline constexpr std::string_view DefaultInterface<bool> = "org.corbel.foundation.callbacks.EngineBooleanCallback";
template <>
inline constexpr std::string_view DefaultInterface<std::int32_t> =
    "org.corbel.foundation.callbacks.EngineInt32Callback";
template <>
inline constexpr std::string_view DefaultInterface<std::string> =
    "org.corbel.foundation.callbacks.EngineStringCallback";

/// Implements a Java interface whose one method is "onComplete". The function runs on the caller's thread.
template <class... Value>
class JavaCallbackWrapper : public NativeProxy {
public:
    using Function = std::function<void(Value...)>;

    explicit JavaCallbackWrapper(Function callback)
        : JavaCallbackWrapper(std::string(DefaultInterface<Value...>), std::move(callback)) {}
    JavaCallbackWrapper(std::string interfaceName, Function callback)
        : NativeProxy(std::move(interfaceName)), callback(std::move(callback)) {}

    void Invoke(std::string_view method, const NativeArguments& arguments) override {
        // Every value type reads the front argument, so the pack can hold one type at most. With
        // an empty pack the arguments must be empty too, and front() is then not evaluated.
        if (method != "onComplete" || arguments.size() != sizeof...(Value)) {
            throw std::invalid_argument(fmt::format("{} has no such method: {}", InterfaceName(), method));
        }
        if (callback) callback(NativeCast<Value>(arguments.front())...);
    }

private:
    Function callback;
};

using BooleanCallbackWrapper = JavaCallbackWrapper<bool>;
using Int32CallbackWrapper = JavaCallbackWrapper<std::int32_t>;
using StringCallbackWrapper = JavaCallbackWrapper<std::string>;
using VoidCallbackWrapper = JavaCallbackWrapper<>;

template <class T>
class JsonCallbackWrapper final : public StringCallbackWrapper {
public:
    // An empty callback stays an empty function through ParsingJson, so a call is then accepted
    // and its text is not parsed.
    explicit JsonCallbackWrapper(std::function<void(T)> callback)
        : StringCallbackWrapper("org.corbel.foundation.callbacks.EngineJsonCallback",
                                ParsingJson(std::move(callback))) {}
};

}  // namespace Inkvale::Framework::AndroidJni
