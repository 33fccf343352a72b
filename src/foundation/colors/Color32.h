#pragma once

#include <cstdint>

#include "engine/base/Color.h"
#include "engine/base/Math.h"

namespace Inkvale {

class FieldReader;
class Json;
template <class T>
struct FieldCodec;

/// A colour of one byte to the channel.
struct Color32 {
    /// Clamps each channel and rounds it, half to even.
    static Color32 From(Color color) {
        const auto byte = [](float channel) { return static_cast<std::uint8_t>(RoundToInt(Clamp01(channel) * 255)); };
        return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
    }

    Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
    bool operator==(const Color32&) const = default;

    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;
};

/// Stored in the form of a Color.
template <>
struct FieldCodec<Color32> {
    static void Read(Color32& value, const Json& json, FieldReader& reader);
    static Json Write(const Color32& value);
};

}  // namespace Inkvale
