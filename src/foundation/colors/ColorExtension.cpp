/*
 * Works on float channels. The three measures come from the largest and smallest of red, green and
 * blue and ignore alpha, while the hex text goes through Color32 and so is clamped and rounded to
 * bytes.
 */
#include "foundation/colors/ColorExtension.h"

#include "engine/base/Random.h"
#include "foundation/colors/Color32Extension.h"

namespace Inkvale {

Color ColorExtension::RandomColor() {
    return {Random::Value(), Random::Value(), Random::Value(), 1};
}

Color ColorExtension::Shift(Color c, float shift) {
    return {Clamp01(c.r + shift), Clamp01(c.g + shift), Clamp01(c.b + shift), c.a};
}

std::string ColorExtension::ToHex(Color c) {
    return Color32Extension::ToHex(Color32::From(c));
}

float ColorExtension::GetBrightness(Color c) {
    const auto [min, max] = std::minmax({c.r, c.g, c.b});
    return (max + min) / 2;
}

float ColorExtension::GetSaturation(Color c) {
    const auto [min, max] = std::minmax({c.r, c.g, c.b});
    // A grey has no saturation, and leaving here also avoids 0 / 0 for black and white.
    if (Approximately(max, min)) return 0;
    // For (1, 0.5, 0.5) the brightness is 0.75, so this is 0.5 / (2 - 1 - 0.5) = 1.
    return (max - min) / (GetBrightness(c) <= 0.5f ? max + min : 2 - max - min);
}

float ColorExtension::GetHue(Color c) {
    // Greys have no hue; without this exit delta could be 0.
    if (Approximately(c.r, c.g) && Approximately(c.g, c.b)) return 0;
    const auto [min, max] = std::minmax({c.r, c.g, c.b});
    const float delta = max - min;
    // Counts in steps of 60 degrees from red at 0, green at 2 and blue at 4. For (1, 0, 0.5) it is
    // -0.5, which becomes -30 + 360 = 330 degrees.
    const float sixths = Approximately(max, c.r)   ? (c.g - c.b) / delta
                         : Approximately(max, c.g) ? (c.b - c.r) / delta + 2
                                                   : (c.r - c.g) / delta + 4;
    return sixths < 0 ? 60 * sixths + 360 : 60 * sixths;
}

}  // namespace Inkvale
