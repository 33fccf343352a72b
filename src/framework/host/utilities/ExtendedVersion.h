#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Inkvale::Framework {

/// Any count of numbers joined by dots. Each part keeps its text, which breaks ties: 1.02 is smaller than 1.2.
class ExtendedVersion {
public:
    /// Both throw std::out_of_range for a negative part, and std::invalid_argument for any other fault.
    explicit ExtendedVersion(const std::vector<int>& versionNumbers);
    explicit ExtendedVersion(std::string_view version);

    std::string ToString() const;
    /// From the numbers alone: the clone of 1.02 is 1.2.
    ExtendedVersion Clone() const;
    std::uint32_t GetHashCode() const;
    std::strong_ordering operator<=>(const ExtendedVersion&) const = default;

private:
    std::vector<std::pair<int, std::string>> parts;
};

}  // namespace Inkvale::Framework
