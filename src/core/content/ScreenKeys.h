#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/enums/ScreenType.h"

namespace Inkvale {

/// Keys for screens that are not members of `ScreenType`: a feature that brings a screen of its own registers it here,
/// with the template that the screen is made from, and opens it by the key that it gets back. The catalogue finds
/// such a screen's template as it finds a member's.
class ScreenKeys {
public:
    /// Registered keys start here, well above the enumeration's members, in the order of registration.
    static constexpr int First = 1000;

    struct Row {
        std::string name;
        ScreenType type = ScreenType::None;
        std::string templatePath;
    };

    /// The key of that name: a new one, or the one that it already has, whose template it then replaces. Registered
    /// once per process, before the game starts. An empty name, a member's name, or no template throws.
    static ScreenType Add(std::string_view name, std::string templatePath);
    /// The registered rows, in the order of their keys.
    static std::vector<Row> Rows();
    /// The member's name, the registered one, or else the number.
    static std::string Name(ScreenType type);
    /// A member's name, a registered one, or a number.
    static std::optional<ScreenType> Parse(std::string_view name);
};

}  // namespace Inkvale
