#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace Inkvale {

class NativeProxy;

/// An argument or a result that crosses the native bridge. The empty alternative is "none".
using NativeValue = std::variant<std::monostate, bool, std::int32_t, std::int64_t, std::string,
                                 std::vector<std::string>, std::shared_ptr<NativeProxy>>;
using NativeArguments = std::vector<NativeValue>;

/// "None" reads as the type's default; a value of another type raises.
template <class T>
T NativeCast(const NativeValue& value) {
    return std::holds_alternative<std::monostate>(value) ? T{} : std::get<T>(value);
}

}  // namespace Inkvale
