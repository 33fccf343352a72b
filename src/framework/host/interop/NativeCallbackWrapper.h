/*
 * Turns a C++ function into a number and a plain function pointer that C code can hold. Asking for
 * that pair registers the wrapper; the static Invoke finds it again by number and passes the value
 * to the virtual OnInvoke. By default the first call also ends the registration, so a callback
 * that is called repeatedly needs the option None and a Dispose at the end.
 */
#pragma once

#include "framework/host/Failures.h"
#include "framework/host/interop/CallbackWrapper.h"
#include "framework/host/interop/ParsingJson.h"

namespace Inkvale::Framework::PInvoke {

/// What native code is given: it calls `callback(ptr, value)`.
template <class... Value>
struct NativeCallback {
    using Function = void (*)(std::intptr_t, Value...);

    // Wrapper numbers start at 1, so 0 belongs to no wrapper. The static method still receives it
    // as its first argument.
    static NativeCallback ForStaticMethod(Function staticMethod) { return {0, staticMethod}; }

    std::intptr_t ptr = 0;
    Function callback = nullptr;
};

/// Lets native code call a function, which runs on the caller's thread.
template <class... Value>
class NativeCallbackWrapper : public CallbackWrapper {
public:
    explicit NativeCallbackWrapper(std::function<void(Value...)> callback,
                                   CallbackWrapperOptions options = CallbackWrapperOptions::Default)
        : CallbackWrapper(options), callback(std::move(callback)) {}

    static void Invoke(std::intptr_t ptr, Value... value) {
        // The local pointer keeps a transient wrapper alive through the call, though the lookup
        // has just dropped it from the table. A number that was released, or whose wrapper takes
        // other value types, finds nothing, and the call is ignored.
        if (const auto wrapper = FromIntPtr<NativeCallbackWrapper>(ptr)) wrapper->OnInvoke(value...);
    }

    static NativeCallback<Value...> CallbackOf(NativeCallbackWrapper* wrapper) {
        if (wrapper == nullptr) throw ArgumentNullException("wrapper");
        return wrapper->GetCallback();
    }

    // Until it is released, the wrapper gives the same number each time and is registered once.
    NativeCallback<Value...> GetCallback() { return {ToIntPtr(), &Invoke}; }

protected:
    virtual void OnInvoke(Value... value) {
        if (callback) callback(value...);
    }

private:
    std::function<void(Value...)> callback;
};

using BooleanCallback = NativeCallback<bool>;
using Int32Callback = NativeCallback<std::int32_t>;
using StringCallback = NativeCallback<const char*>;
using VoidCallback = NativeCallback<>;
using BooleanCallbackWrapper = NativeCallbackWrapper<bool>;
using Int32CallbackWrapper = NativeCallbackWrapper<std::int32_t>;
using StringCallbackWrapper = NativeCallbackWrapper<const char*>;
using VoidCallbackWrapper = NativeCallbackWrapper<>;

template <class T>
class JsonCallbackWrapper final : public StringCallbackWrapper {
public:
    explicit JsonCallbackWrapper(std::function<void(T)> callback,
                                 CallbackWrapperOptions options = CallbackWrapperOptions::Default)
        : StringCallbackWrapper(ParsingJson(std::move(callback)), options) {}

private:
    // The parsing function takes a std::string, which must not be built from a null pointer.
    void OnInvoke(const char* text) override { StringCallbackWrapper::OnInvoke(text ? text : ""); }
};

}  // namespace Inkvale::Framework::PInvoke
