#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace Inkvale::Framework {

/// The standard alphabet of RFC 4648.
struct Base64CharSet {
    static constexpr int MaxSize = 64;
    static constexpr char PadCharacter = '=';
    static constexpr std::string_view EncodeLookup = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    /// An entry of MaxSize or more marks a character outside the alphabet.
    static constexpr std::array<std::uint8_t, 256> DecodeLookup = [] {
        std::array<std::uint8_t, 256> lookup{};
        lookup.fill(66);
        for (std::uint8_t value = 0; value < MaxSize; ++value)
            lookup[static_cast<std::uint8_t>(EncodeLookup[value])] = value;
        return lookup;
    }();
};

}  // namespace Inkvale::Framework
