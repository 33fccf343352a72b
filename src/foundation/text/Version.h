#pragma once

#include <compare>
#include <string>
#include <string_view>
#include <vector>

namespace Inkvale {

/// A dotted version number, compared from the left. 1.0 is smaller than 1.0.0.
class Version {
public:
    /// Two to four non-negative numbers; throws std::invalid_argument for anything else.
    explicit Version(std::string_view text);

    std::string ToString() const;

    auto operator<=>(const Version&) const = default;

private:
    std::vector<int> components;
};

}  // namespace Inkvale
