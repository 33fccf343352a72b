/*
 * Reads script arguments out of one line of text, from left to right. The constructor cuts off the
 * comment and the outer blanks, and the reading methods go through Take, which shortens rest and
 * trims it again, so AtEnd is true as soon as only blanks remain. The free parsers turn the text
 * taken into numbers or JSON. Since rest is only a view, the characters of the line must outlive
 * the Words object.
 */
#include "drive/Words.h"

#include <charconv>

namespace Inkvale {
namespace {

constexpr std::string_view Spaces = " \t\r";

// Blank text comes out empty: the clamp to size() guards the first search's npos, and in the
// second npos + 1 wraps to 0.
std::string_view Trimmed(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(Spaces), text.size()));
    return text.substr(0, text.find_last_not_of(Spaces) + 1);
}

/// The place of the first of the characters that is not between double quotes, or the end.
std::size_t FindUnquoted(std::string_view text, std::string_view characters) {
    bool isQuoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '"') {
            isQuoted = !isQuoted;
        } else if (isQuoted) {
            // An escaped character is skipped, so \" does not close the quotes. With quotes left
            // open, the search runs to the end.
            if (text[i] == '\\') ++i;
        } else if (characters.find(text[i]) != std::string_view::npos) {
            return i;
        }
    }
    return text.size();
}

std::string Unquoted(std::string text) {
    if (text.starts_with('"')) return Json::Parse(text).AsString();
    return text;
}

template <class T>
bool ParseWhole(std::string_view text, T& value) {
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // A number followed by anything else is refused: "12a" stops at the a, short of end.
    return error == std::errc() && stop == end;
}

}  // namespace

std::int64_t ParseInteger(std::string_view text, std::int64_t lowest, std::int64_t highest) {
    std::int64_t value = 0;
    if (ParseWhole(text, value) && value >= lowest && value <= highest) return value;
    throw std::invalid_argument(fmt::format("\"{}\" is not a whole number from {} to {}", text, lowest, highest));
}

double ParseNumber(std::string_view text) {
    double value = 0;
    // The test is on the float, so 1e39 fails although a double can hold it; "inf" and "nan" fail
    // too.
    if (ParseWhole(text, value) && std::isfinite(static_cast<float>(value))) return value;
    throw std::invalid_argument(fmt::format("\"{}\" is not a number", text));
}

Json ParseValue(std::string_view text) {
    try {
        return Json::Parse(text);
    } catch (const JsonError&) {
        return text;
    }
}

Words::Words(std::string_view line) : rest(Trimmed(line.substr(0, FindUnquoted(line, "#")))) {}

void Words::RequireEnd() const {
    if (!AtEnd()) throw std::invalid_argument(fmt::format("\"{}\" is more than the command takes", rest));
}

std::string Words::Word() {
    return Unquoted(Take(FindUnquoted(rest, Spaces)));
}

Vector2 Words::Point() {
    const double x = Number();
    return {x, Number()};
}

std::vector<Vector2> Words::Points(std::size_t atLeast) {
    std::vector<Vector2> points;
    while (!AtEnd() || points.size() < atLeast) points.push_back(Point());
    return points;
}

std::string Words::Name() {
    return Unquoted(Take(rest.size()));
}

Json Words::Value() {
    return ParseValue(Take(rest.size()));
}

std::string Words::Take(std::size_t length) {
    if (AtEnd()) throw std::invalid_argument("an argument is missing");
    std::string taken(rest.substr(0, length));
    rest = Trimmed(rest.substr(length));
    return taken;
}

}  // namespace Inkvale
