#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <fmt/core.h>

/// Declares an `enum class` together with its names: `INKVALE_ENUM(Side, None = 0, Left = 1, Right);`
/// Values are integer literals or `1 << n`. Inside a class, use `INKVALE_MEMBER_ENUM`.
#define INKVALE_ENUM(Type, ...) INKVALE_DETAIL_ENUM(inline, Type, __VA_ARGS__)
#define INKVALE_MEMBER_ENUM(Type, ...) INKVALE_DETAIL_ENUM(friend, Type, __VA_ARGS__)
#define INKVALE_DETAIL_ENUM(specifier, Type, ...)                              \
    enum class Type;                                                           \
    [[maybe_unused]] specifier const ::Inkvale::EnumInfo& DescribeEnum(Type) { \
        static const ::Inkvale::EnumInfo info(#Type, #__VA_ARGS__);            \
        return info;                                                           \
    }                                                                          \
    enum class Type { __VA_ARGS__ }

namespace Inkvale {

/// The members of an enumeration, in declared order.
class EnumInfo {
public:
    struct Member {
        std::string_view name;
        int value;
    };

    /// Both texts must outlive the info; `declaration` is the text between the enumeration's braces.
    EnumInfo(std::string_view name, std::string_view declaration);

    std::string_view Name() const { return name; }
    const std::vector<Member>& Members() const { return members; }
    bool IsDefined(int value) const;
    /// The member's name, or the number where no member has that value.
    std::string ToString(int value) const;
    /// Accepts a member's name or any integer.
    std::optional<int> Parse(std::string_view text) const;

private:
    std::string_view name;
    std::vector<Member> members;
};

template <class T>
concept DescribedEnum = std::is_enum_v<T> && requires(T value) { DescribeEnum(value); };

template <DescribedEnum T>
std::string EnumName(T value) {
    return DescribeEnum(value).ToString(static_cast<int>(value));
}

template <DescribedEnum T>
std::optional<T> ParseEnum(std::string_view text) {
    const std::optional<int> value = DescribeEnum(T{}).Parse(text);
    return value ? std::optional(static_cast<T>(*value)) : std::nullopt;
}

template <DescribedEnum T>
std::vector<T> EnumValues() {
    std::vector<T> values;
    for (const EnumInfo::Member& member : DescribeEnum(T{}).Members()) values.push_back(static_cast<T>(member.value));
    return values;
}

}  // namespace Inkvale

/// A described enumeration formats as its member's name.
template <Inkvale::DescribedEnum T>
struct fmt::formatter<T> {
    constexpr auto parse(format_parse_context& context) { return context.begin(); }
    auto format(T value, format_context& context) const {
        const std::string name = Inkvale::EnumName(value);
        return std::copy(name.begin(), name.end(), context.out());
    }
};
