/*
 * Cleans, cuts, searches and parses text byte by byte, judging letter case and digits by ASCII
 * ranges alone. Trim and the two Split functions return views into the caller's text, which must
 * outlive them. The three Parse functions go through TryParse and turn its none into their
 * default, so a number out of range is not clamped.
 */
#include "foundation/text/StringExtension.h"

#include <algorithm>
#include <charconv>

namespace Inkvale {
namespace {

constexpr std::string_view Digits = "0123456789";

bool IsUpper(char c) {
    return c >= 'A' && c <= 'Z';
}
char ToLower(char c) {
    return IsUpper(c) ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string ShortenDigits(std::string_view digits) {
    if (digits.size() < 4) return std::string(digits);
    const bool isMillions = digits.size() > 6;
    const std::size_t kept = digits.size() - (isMillions ? 6 : 3);
    std::string text(digits.substr(0, kept));
    // Only one or two whole digits get a decimal, and a zero decimal is dropped: "10500" gives
    // "10.5k", "1000" "1k" and "123456" "123k". There is no step above M, so "1234567890" gives
    // "1234M".
    if (kept <= 2 && digits[kept] != '0') text += {'.', digits[kept]};
    return text + (isMillions ? 'M' : 'k');
}

std::string WithoutThousandsSeparators(std::string_view number) {
    if (number.starts_with(',')) return {};
    // Commas go only from the part before the point or exponent: "1,234.5" gives "1234.5", while
    // "1.2,3" keeps its comma and fails to parse.
    const std::size_t wholeEnd = std::min(number.find_first_of(".eE"), number.size());
    return StringExtension::RemoveChars(std::string(number.substr(0, wholeEnd)), ',').append(number.substr(wholeEnd));
}

}  // namespace

std::string StringExtension::RemoveChars(std::string text, char unwanted) {
    std::erase(text, unwanted);
    return text;
}

std::string StringExtension::RemoveCharsControl(std::string text) {
    // The unsigned type matters: where char is signed, the bytes of UTF-8 characters beyond ASCII
    // would be negative and be erased.
    std::erase_if(text, [](unsigned char c) { return c < ' ' && c != '\n'; });
    return text;
}

std::string StringExtension::ToLowerCase(std::string text) {
    std::ranges::transform(text, text.begin(), ToLower);
    return text;
}

std::string StringExtension::PascalToSnakeCase(std::string_view text) {
    std::string result;
    for (const char c : text) {
        if (IsUpper(c) && !result.empty()) result += '_';
        result += ToLower(c);
    }
    return result;
}

std::string StringExtension::Replace(std::string_view source, std::string_view find, std::string_view replace) {
    std::string result;
    // The search goes on behind each match in the source and never enters the replacement, so
    // turning one quote into two still ends. An empty find leaves the source as it is.
    for (std::size_t at; !find.empty() && (at = source.find(find)) != std::string_view::npos;) {
        result.append(source.substr(0, at)).append(replace);
        source.remove_prefix(at + find.size());
    }
    return result.append(source);
}

std::string StringExtension::ReplaceLastOccurrence(std::string source, std::string_view find,
                                                   std::string_view replace) {
    if (const std::size_t at = source.rfind(find); at != std::string::npos) source.replace(at, find.size(), replace);
    return source;
}

std::string_view StringExtension::Trim(std::string_view text) {
    constexpr std::string_view Space = " \t\n\v\f\r";
    const std::size_t first = text.find_first_not_of(Space);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(Space) + 1 - first);
}

std::vector<std::string_view> StringExtension::Split(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> pieces;
    for (std::size_t at; (at = text.find_first_of(separators)) != std::string_view::npos;) {
        pieces.push_back(text.substr(0, at));
        text.remove_prefix(at + 1);
    }
    // What follows the last separator is a piece even when empty: "a," cut at commas gives "a" and
    // "", and empty text gives one empty piece.
    pieces.push_back(text);
    return pieces;
}

std::vector<std::string_view> StringExtension::SplitSkippingEmpty(std::string_view text, std::string_view separators) {
    auto pieces = Split(text, separators);
    std::erase(pieces, std::string_view());
    return pieces;
}

bool StringExtension::EqualsIgnoringCase(std::string_view first, std::string_view second) {
    return std::ranges::equal(first, second, {}, ToLower, ToLower);
}

template <class Number>
std::optional<Number> StringExtension::TryParse(std::string_view text) {
    text = Trim(text);
    // std::from_chars takes no plus sign, so one is removed; "+-5" keeps it and is refused.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    const std::string plain = std::is_floating_point_v<Number> ? WithoutThousandsSeparators(text) : std::string(text);
    const char* const end = plain.data() + plain.size();
    Number value{};
    const auto [stop, error] = std::from_chars(plain.data(), end, value);
    // The number must fill the text: "12abc" gives none, as does "1,234" read as an int, whose
    // comma is kept. As std::uint16_t, "70000" is out of range.
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

// The template's body is in this file, so other files can link only the types listed here; a new
// one needs its own line.
template std::optional<int> StringExtension::TryParse(std::string_view);
template std::optional<std::int64_t> StringExtension::TryParse(std::string_view);
template std::optional<std::uint16_t> StringExtension::TryParse(std::string_view);
template std::optional<float> StringExtension::TryParse(std::string_view);
template std::optional<double> StringExtension::TryParse(std::string_view);

float StringExtension::ParseFloat(std::string_view text, float defaultValue) {
    return TryParse<float>(text).value_or(defaultValue);
}

int StringExtension::ParseInt(std::string_view text, int defaultValue) {
    return TryParse<int>(text).value_or(defaultValue);
}

std::uint16_t StringExtension::ParseUShort(std::string_view text, std::uint16_t defaultValue) {
    return TryParse<std::uint16_t>(text).value_or(defaultValue);
}

int StringExtension::IndexOf(std::string_view text, const std::function<bool(char)>& predicate) {
    const auto found = std::find_if(text.begin(), text.end(), predicate);
    return found == text.end() ? -1 : static_cast<int>(found - text.begin());
}

int StringExtension::LastIndexOf(std::string_view text, const std::function<bool(char)>& predicate) {
    // The distance from the match to rend is its index plus one: "a1b2c" with a test for digits
    // gives 4 - 1 = 3, and no match gives 0 - 1 = -1.
    return static_cast<int>(text.rend() - std::find_if(text.rbegin(), text.rend(), predicate)) - 1;
}

std::string StringExtension::GetShortNumberForm(std::string_view text) {
    std::string result;
    while (!text.empty()) {
        // Each pass copies the text before a run of digits and shortens the run: "Won 1500 of 20"
        // gives "Won 1.5k of 20". A comma ends a run, so "1,234" stays as it is. A failed search
        // counts as the end of the text, which ends the loop.
        const std::size_t start = std::min(text.find_first_of(Digits), text.size());
        const std::size_t end = std::min(text.find_first_not_of(Digits, start), text.size());
        result.append(text.substr(0, start)).append(ShortenDigits(text.substr(start, end - start)));
        text.remove_prefix(end);
    }
    return result;
}

}  // namespace Inkvale
