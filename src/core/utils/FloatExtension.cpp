/*
 * Shortens large numbers with a suffix per factor of a thousand, and prints others with few
 * decimals.
 */
#include "core/utils/FloatExtension.h"

#include "engine/text/Format.h"

namespace Inkvale {

namespace {

constexpr std::string_view NamedSuffixes = "KMBT";
constexpr int LastSuffix = 30;

/// K, M, B, T, then aa to zz.
std::string Suffix(int thousands) {
    if (thousands == 0 || thousands > LastSuffix) return {};
    // Five thousands give 5 - 1 - 4 = 0 and so "aa"; thirty give 25 and "zz", the last letter,
    // which is why LastSuffix is 30.
    const int pastNamed = thousands - 1 - static_cast<int>(NamedSuffixes.size());
    return pastNamed < 0 ? std::string(1, NamedSuffixes[thousands - 1])
                         : std::string(2, static_cast<char>('a' + pastNamed));
}

}  // namespace

std::string FloatExtension::ToShortFormat(float value, bool isThreeDigits) {
    int thousands = 0;
    // Infinity would stay above 1000 forever, so the finite check ends the loop. Negative values
    // never enter it and get no suffix.
    for (; value >= 1000.0f && std::isfinite(value); ++thousands) value *= 0.001f;
    if (isThreeDigits && value > 100.0f) return Format("{0:F0}{1}", value, Suffix(thousands));
    if (isThreeDigits && value > 10.0f) return Format("{0:F1}{1}", value, Suffix(thousands));
    return thousands > 0 ? Format("{0:0.##}{1}", value, Suffix(thousands)) : Format("{0:F0}", value);
}

std::string FloatExtension::RoundToUiView(float value) {
    return FormatNumber(value, std::fmod(value, 1.0f) == 0.0f ? "F0" : "F1");
}

}  // namespace Inkvale
