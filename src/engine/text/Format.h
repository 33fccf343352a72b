#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "engine/base/Enum.h"

namespace Inkvale {

/// One value of a composite format: a number, a text, a described enumeration, or anything that has a `ToString`.
class FormatArgument {
public:
    template <class T>
    FormatArgument(const T& argument) {
        if constexpr (std::same_as<T, bool>) {
            value = std::string(argument ? "True" : "False");
        } else if constexpr (std::same_as<T, char>) {
            value = std::string(1, argument);
        } else if constexpr (std::integral<T>) {
            value = static_cast<int64_t>(argument);
        } else if constexpr (std::floating_point<T>) {
            value = argument;
        } else if constexpr (std::convertible_to<T, std::string_view>) {
            value = std::string(argument);
        } else if constexpr (DescribedEnum<T>) {
            value = EnumName(argument);
        } else if constexpr (requires { argument.ToString(); }) {
            value = std::string(argument.ToString());
        } else {
            value = std::string(ToString(argument));
        }
    }

    /// The value as text. Numbers take `D2`, `F1`, `N0`, `X2`, `G9` or a picture such as `0.##`, `00` or `#,0`, and
    /// round halves away from zero; with no specifier they take their shortest exact form. A text ignores the
    /// specifier.
    std::string Written(std::string_view specifier = {}) const;

    bool operator==(const FormatArgument&) const = default;

private:
    std::variant<int64_t, float, double, std::string> value;
};

/// Replaces each `{index}`, `{index:specifier}` or `{index,width:specifier}`, the same way in every locale. `{{` and
/// `}}` give braces. A placeholder that is malformed or has no argument stays as written.
std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments);

/// `Format("{0:D2}:{1:D2}", 3, 7)` is "03:07".
template <class... Args>
std::string Format(std::string_view pattern, const Args&... arguments) {
    return FormatList(pattern, std::array<FormatArgument, sizeof...(Args)>{FormatArgument(arguments)...});
}

/// `FormatNumber(2.5f, "F0")` is "3".
inline std::string FormatNumber(const FormatArgument& number, std::string_view specifier = {}) {
    return number.Written(specifier);
}

/// The argument indices that a pattern uses.
std::set<size_t> FormatIndices(std::string_view pattern);

}  // namespace Inkvale
