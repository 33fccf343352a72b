/*
 * Converts colours from and to hex text, with channels as floats from 0 to 1.
 */
#include "engine/base/Color.h"

#include <charconv>

#include "engine/base/Math.h"

namespace Inkvale {

std::optional<Color> Color::FromHex(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 4 && text.size() != 7 && text.size() != 9)) return std::nullopt;
    // "#f80" has one digit per channel, giving 15/15, 8/15 and 0/15; alpha stays 1. ToHex writes
    // that as "#ff8800ff".
    const std::size_t digits = text.size() == 4 ? 1 : 2;
    std::array channels{1.0f, 1.0f, 1.0f, 1.0f};
    for (std::size_t i = 0; 1 + i * digits < text.size(); ++i) {
        const char* first = text.data() + 1 + i * digits;
        unsigned value = 0;
        // Parsing stops at the first character that isn't a hex digit, so a short stop means bad
        // text.
        if (std::from_chars(first, first + digits, value, 16).ptr != first + digits) return std::nullopt;
        channels[i] = static_cast<float>(value) / (digits == 1 ? 15.0f : 255.0f);
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

std::string Color::ToHex() const {
    const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255.0f); };
    return fmt::format("#{:02x}{:02x}{:02x}{:02x}", byte(r), byte(g), byte(b), byte(a));
}

}  // namespace Inkvale
