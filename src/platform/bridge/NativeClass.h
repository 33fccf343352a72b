#pragma once

#include <string>

#include "platform/Platform.h"
#include "platform/bridge/INativeBridge.h"

namespace Inkvale {

/// A handle on one class of the native side, by its full name. It does not attach the calling thread.
class NativeClass {
public:
    explicit NativeClass(std::string name) : name(std::move(name)) {}

    const std::string& Name() const { return name; }

    template <class Result = void>
    Result CallStatic(std::string_view method, const NativeArguments& arguments = {}) const {
        [[maybe_unused]] const NativeValue result = Platform::Bridge().CallStatic(name, method, arguments);
        if constexpr (!std::is_void_v<Result>) return NativeCast<Result>(result);
    }

    template <class Value>
    Value GetStatic(std::string_view field) const {
        return NativeCast<Value>(Platform::Bridge().GetStatic(name, field));
    }

private:
    std::string name;
};

}  // namespace Inkvale
