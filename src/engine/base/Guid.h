#pragma once

#include <compare>
#include <cstdint>
#include <string>

namespace Inkvale {

/// A random 128-bit identifier; all zeros when default-made. It is drawn from the game's generator, so it follows the
/// seed.
class Guid {
public:
    static Guid NewGuid();

    /// Lower case, in groups of 8-4-4-4-12 digits.
    std::string ToString() const;

    auto operator<=>(const Guid&) const = default;

private:
    std::uint64_t high = 0;
    std::uint64_t low = 0;
};

}  // namespace Inkvale
