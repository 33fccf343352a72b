#pragma once

#include <string>

#include "engine/base/Color.h"

namespace Inkvale {

/// Changes and measures colours. Each change returns a new colour.
class ColorExtension {
public:
    /// Opaque.
    static Color RandomColor();

    static Color Set(Color, float r, float g, float b, float a) { return {r, g, b, a}; }
    static Color SetR(Color c, float r) { return {r, c.g, c.b, c.a}; }
    static Color SetG(Color c, float g) { return {c.r, g, c.b, c.a}; }
    static Color SetB(Color c, float b) { return {c.r, c.g, b, c.a}; }
    static Color SetA(Color c, float a) { return {c.r, c.g, c.b, a}; }
    /// Adds to red, green and blue, within 0 to 1.
    static Color Shift(Color c, float shift);

    /// "#RRGGBBAA".
    static std::string ToHex(Color c);
    /// Lightness, saturation and hue as in HSL; the hue in degrees.
    static float GetBrightness(Color c);
    static float GetSaturation(Color c);
    static float GetHue(Color c);
};

}  // namespace Inkvale
