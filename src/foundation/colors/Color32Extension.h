/*
 * Changes byte colours by returning new ones, measures them by converting to float colours for
 * ColorExtension, and packs them into 32-bit numbers and back.
 */
#pragma once

#include "foundation/colors/Color32.h"
#include "foundation/colors/ColorExtension.h"

namespace Inkvale {

/// ColorExtension for byte colours, and their packing into one number.
class Color32Extension {
public:
    static Color32 RandomColor();

    // Nothing of the colour passed in is kept.
    static Color32 Set(Color32, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) { return {r, g, b, a}; }
    static Color32 SetR(Color32 c, std::uint8_t r) { return {r, c.g, c.b, c.a}; }
    static Color32 SetG(Color32 c, std::uint8_t g) { return {c.r, g, c.b, c.a}; }
    static Color32 SetB(Color32 c, std::uint8_t b) { return {c.r, c.g, b, c.a}; }
    static Color32 SetA(Color32 c, std::uint8_t a) { return {c.r, c.g, c.b, a}; }
    // Alpha stays as it is. The shift is unsigned, so it can only brighten.
    static Color32 Shift(Color32 c, std::uint8_t shift);

    // "#RRGGBBAA", with alpha last, unlike ToUInt.
    static std::string ToHex(Color32 c);
    static float GetBrightness(Color32 c) { return ColorExtension::GetBrightness(c.ToColor()); }
    static float GetSaturation(Color32 c) { return ColorExtension::GetSaturation(c.ToColor()); }
    static float GetHue(Color32 c) { return ColorExtension::GetHue(c.ToColor()); }

    /// 0xAARRGGBB.
    static std::uint32_t ToUInt(Color32 c);
    // The same bits as ToUInt, so an alpha of 128 or more gives a negative number: opaque white is
    // -1.
    static std::int32_t ToInt(Color32 c) { return static_cast<std::int32_t>(ToUInt(c)); }
    // The inverse of ToUInt.
    static Color32 ToColor32(std::uint32_t argb);
};

}  // namespace Inkvale
