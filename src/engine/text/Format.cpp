/*
 * Fills patterns such as "{0,8:N2}" with arguments. Scan walks the pattern and hands letters and
 * placeholders to its caller, so FormatList and FormatIndices agree on what a placeholder is. Each
 * argument is written by WriteNumber, which picks a style from the specifier's letter or treats it
 * as a picture of digits. Most number styles go through Decimal, which rounds and groups text
 * instead of binary values.
 */
#include "engine/text/Format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include <fmt/core.h>

#include "engine/text/Utf8.h"

namespace Inkvale {
namespace {

// A letter with a larger count is read as a picture instead.
constexpr int MaxDigits = 99;
// A placeholder that asks for more padding than this stays in the text as written.
constexpr int MaxWidth = 999;

template <class T>
std::optional<T> ParseWhole(std::string_view text) {
    T number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be the number: empty text, trailing letters and a value too large for
    // the type all fail.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

/// A number as its decimal digits, so that 2.675 rounds as it reads and not as it is stored.
struct Decimal {
    // The sign is kept apart, so whole and fraction hold nothing but digits.
    bool isNegative = false;
    std::string whole;
    std::string fraction;

    template <class T>
    explicit Decimal(T number) {
        // Room for the longest double in fixed notation, which has a little over 300 digits.
        std::array<char, 400> buffer;
        char* end = nullptr;
        if constexpr (std::integral<T>) {
            end = std::to_chars(buffer.begin(), buffer.end(), number).ptr;
        } else {
            // Without a precision this writes the shortest digits that read back as the same
            // number.
            end = std::to_chars(buffer.begin(), buffer.end(), number, std::chars_format::fixed).ptr;
        }
        std::string_view digits(buffer.data(), end);
        isNegative = digits.starts_with('-');
        digits.remove_prefix(isNegative);
        const size_t point = digits.find('.');
        whole = digits.substr(0, point);
        if (point != digits.npos) fraction = digits.substr(point + 1);
    }

    // Rounds halves away from zero. For 9.995 and two decimals the third digit, 5, rounds up: "99"
    // turns to "00" and carries, "9" turns to "0" and carries, and a 1 goes in front to give
    // 10.00. A shorter fraction is filled up with zeros.
    void Round(size_t decimals) {
        const bool roundsUp = fraction.size() > decimals && fraction[decimals] >= '5';
        fraction.resize(decimals, '0');
        if (!roundsUp) return;
        for (std::string* part : {&fraction, &whole}) {
            for (auto digit = part->rbegin(); digit != part->rend(); ++digit) {
                if (++*digit <= '9') return;
                *digit = '0';
            }
        }
        // Reached when the carry has run through every digit, so each of them was a 9.
        whole.insert(0, "1");
    }

    // Changes the digits in place, so a Decimal is good for one call.
    std::string Written(size_t minWhole, size_t minDecimals, size_t maxDecimals, bool isGrouped) {
        Round(maxDecimals);
        // Asked after rounding, so that -0.001 with two decimals is written 0.00 without a minus.
        const bool isZero = (whole + fraction).find_first_not_of('0') == std::string::npos;
        while (fraction.size() > minDecimals && fraction.back() == '0') fraction.pop_back();
        // This empties a whole part of zero, and minWhole decides whether it comes back: 0.5 is
        // ".5" with a minimum of 0 and "0.5" with 1.
        whole.erase(0, whole.find_first_not_of('0'));
        if (whole.size() < minWhole) whole.insert(0, minWhole - whole.size(), '0');
        // Works from the right, so the places still to come do not shift: 1234567 becomes 1234,567
        // and then 1,234,567.
        for (size_t end = whole.size(); isGrouped && end > 3; end -= 3) whole.insert(end - 3, ",");
        return (isNegative && !isZero ? "-" : "") + whole + (fraction.empty() ? "" : ".") + fraction;
    }
};

/// What stands before and after the digits of a picture is copied.
std::string WritePicture(Decimal number, std::string_view picture) {
    // For "$#,##0.00 each" the digits run from the first # to the last 0. The whole part has one 0
    // and a comma, the fraction two 0s, so 1234.5 becomes "$1,234.50 each". A 0 is a digit that
    // must appear and a # one that may.
    const size_t first = picture.find_first_of("0#.");
    const size_t last = picture.find_last_of("0#");
    if (last == picture.npos) return std::string(picture);
    const std::string_view digits = picture.substr(first, last + 1 - first);
    const std::string_view whole = digits.substr(0, digits.find('.'));
    // The limit keeps the start within the text when the picture has no point.
    const std::string_view fraction = digits.substr(std::min(whole.size() + 1, digits.size()));
    return fmt::format("{}{}{}", picture.substr(0, first),
                       number.Written(std::ranges::count(whole, '0'), std::ranges::count(fraction, '0'),
                                      fraction.size(), whole.find(',') != whole.npos),
                       picture.substr(last + 1));
}

template <class T>
std::string WriteNumber(T number, std::string_view specifier) {
    if constexpr (std::floating_point<T>) {
        // These have no digits for Decimal to take apart, so they leave first, whatever the
        // specifier.
        if (std::isnan(number)) return "NaN";
        if (std::isinf(number)) return number > 0 ? "Infinity" : "-Infinity";
    }
    // Negative zero equals zero and is replaced by it, which drops its minus.
    if (specifier.empty()) return fmt::format("{}", number == 0 ? T{} : number);

    const std::optional<unsigned> given = ParseWhole<unsigned>(specifier.substr(1));
    // In "0.00" the text after the first character is no count, so the specifier is a picture.
    if (specifier.size() > 1 && (!given || *given > MaxDigits)) return WritePicture(Decimal(number), specifier);
    const size_t decimals = given.value_or(2);
    switch (std::toupper(static_cast<unsigned char>(specifier[0]))) {
        // At least one digit, so zero never comes out empty; "D5" writes 42 as 00042.
        case 'D': return Decimal(number).Written(std::max(given.value_or(1), 1u), 0, 0, false);
        case 'F': return Decimal(number).Written(1, decimals, decimals, false);
        case 'N': return Decimal(number).Written(1, decimals, decimals, true);
        case 'G': return given ? fmt::format("{:.{}G}", static_cast<double>(number), *given) : WriteNumber(number, {});
        case 'X':
            if constexpr (std::integral<T>) {
                // A negative number that fits 32 bits is written in 32, so -1 is FFFFFFFF and not
                // sixteen Fs.
                const uint64_t bits = number < 0 && number >= INT32_MIN ? static_cast<uint32_t>(number) : number;
                return fmt::format(fmt::runtime(specifier[0] == 'X' ? "{:0{}X}" : "{:0{}x}"), bits, given.value_or(1));
            }
            return WriteNumber(number, {});
        default: return WritePicture(Decimal(number), specifier);
    }
}

// The views point into the pattern, which must outlive them.
struct Placeholder {
    std::string_view written;
    size_t index = 0;
    int width = 0;
    std::string_view specifier;
};

// Expects text that starts with a brace. From "{0,-8:N2} left" it takes index 0, width -8 and
// specifier "N2".
std::optional<Placeholder> ReadPlaceholder(std::string_view text) {
    const size_t close = text.find('}');
    if (close == text.npos) return std::nullopt;
    const std::string_view inside = text.substr(1, close - 1);
    // Cut at the colon before the comma is sought, so that the comma of a specifier such as
    // "#,##0" is not taken for a width.
    const std::string_view head = inside.substr(0, inside.find(':'));
    const size_t comma = head.find(',');
    const auto index = ParseWhole<size_t>(head.substr(0, comma));
    const auto width = comma == head.npos ? 0 : ParseWhole<int>(head.substr(comma + 1));
    if (!index || !width || *width < -MaxWidth || *width > MaxWidth) return std::nullopt;
    return Placeholder{text.substr(0, close + 1), *index, *width,
                       inside.substr(std::min(head.size() + 1, inside.size()))};
}

void Scan(std::string_view pattern, auto onLetter, auto onPlaceholder) {
    while (!pattern.empty()) {
        if (const auto placeholder = pattern[0] == '{' ? ReadPlaceholder(pattern) : std::nullopt) {
            onPlaceholder(*placeholder);
            pattern.remove_prefix(placeholder->written.size());
        } else {
            onLetter(pattern[0]);
            // A doubled brace counts as one letter, so "{{0}}" comes out as "{0}". A single brace
            // that opens no valid placeholder is copied.
            pattern.remove_prefix(pattern.starts_with("{{") || pattern.starts_with("}}") ? 2 : 1);
        }
    }
}

}  // namespace

std::string FormatArgument::Written(std::string_view specifier) const {
    if (const auto* whole = std::get_if<int64_t>(&value)) return WriteNumber(*whole, specifier);
    if (const auto* single = std::get_if<float>(&value)) return WriteNumber(*single, specifier);
    if (const auto* precise = std::get_if<double>(&value)) return WriteNumber(*precise, specifier);
    // Text has no use for a specifier.
    return std::get<std::string>(value);
}

std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments) {
    std::string result;
    const auto replace = [&](const Placeholder& placeholder) {
        if (placeholder.index >= arguments.size()) {
            // A placeholder without an argument stays visible in the result.
            result += placeholder.written;
            return;
        }
        const std::string text = arguments[placeholder.index].Written(placeholder.specifier);
        // Measured with Utf8::Length and not in bytes. Text longer than the width is not cut.
        const std::string padding(std::max(0, std::abs(placeholder.width) - static_cast<int>(Utf8::Length(text))), ' ');
        // A negative width puts the padding after the text: "ab" at -5 gets three spaces behind
        // it.
        result += placeholder.width < 0 ? text + padding : padding + text;
    };
    Scan(
        pattern, [&](char letter) { result += letter; }, replace);
    return result;
}

std::set<size_t> FormatIndices(std::string_view pattern) {
    std::set<size_t> indices;
    Scan(
        pattern, [](char) {}, [&](const Placeholder& placeholder) { indices.insert(placeholder.index); });
    return indices;
}

}  // namespace Inkvale
