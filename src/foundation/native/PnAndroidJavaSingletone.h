#pragma once

#include <optional>

#include <fmt/core.h>

#include "engine/base/TypeName.h"
#include "foundation/scheduling/ThreadDispatcher.h"
#include "platform/bridge/NativeClass.h"

namespace Inkvale {

/// Calls the static methods of the helper library's class that `T` names, from any thread. Failures reach the caller.
template <class T>
class PnAndroidJavaSingletone final {
public:
    /// Replaces the name of `T`, but only before the first call.
    static void RegisterClassName(std::string name) { ClassName() = std::move(name); }

    static const NativeClass& Instance() {
        static const NativeClass instance(fmt::format("com.pennon.{0}.{0}", ClassName()));
        return instance;
    }

    template <class Result = void>
    static Result CallStatic(std::string_view method, const NativeArguments& arguments = {}) {
        NativeValue result;
        ThreadDispatcher::CheckThreadAttach(
            [&] { result = Platform::Bridge().CallStatic(Instance().Name(), method, arguments); });
        if constexpr (!std::is_void_v<Result>) return NativeCast<Result>(result);
    }

private:
    static std::string& ClassName() {
        static std::string name = [] {
            const std::string qualified = TypeName(typeid(T));
            return qualified.substr(qualified.rfind(':') + 1);
        }();
        return name;
    }
};

}  // namespace Inkvale
