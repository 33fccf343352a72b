/*
 * Shifts, formats and packs byte colours; the packed number has alpha in its top byte, while the
 * hex text has it last.
 */
#include "foundation/colors/Color32Extension.h"

#include <fmt/core.h>

#include "engine/base/Random.h"

namespace Inkvale {

namespace {

std::uint8_t LowByte(std::uint32_t value) {
    return static_cast<std::uint8_t>(value);
}

}  // namespace

Color32 Color32Extension::RandomColor() {
    const auto draw = [] { return LowByte(Random::Range(0, 256)); };
    return {draw(), draw(), draw(), 255};
}

Color32 Color32Extension::Shift(Color32 c, std::uint8_t shift) {
    // The sum is an int, so 250 + 10 makes 260 and is capped at 255 instead of wrapping to 4.
    const auto shifted = [&](int channel) { return LowByte(std::min(channel + shift, 255)); };
    return {shifted(c.r), shifted(c.g), shifted(c.b), c.a};
}

std::string Color32Extension::ToHex(Color32 c) {
    return fmt::format("#{:02X}{:02X}{:02X}{:02X}", c.r, c.g, c.b, c.a);
}

std::uint32_t Color32Extension::ToUInt(Color32 c) {
    // Alpha is widened first because 128 or more, shifted by 24, would not fit a signed int.
    return std::uint32_t{c.a} << 24 | c.r << 16 | c.g << 8 | c.b;
}

Color32 Color32Extension::ToColor32(std::uint32_t argb) {
    // 0x80FF0010 gives red 255, green 0, blue 16 and alpha 128.
    return {LowByte(argb >> 16), LowByte(argb >> 8), LowByte(argb), LowByte(argb >> 24)};
}

}  // namespace Inkvale
