#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Json.h"
#include "engine/base/Math.h"

namespace Inkvale {

/// These raise std::invalid_argument, naming the text.
std::int64_t ParseInteger(std::string_view text, std::int64_t lowest, std::int64_t highest);
double ParseNumber(std::string_view text);
/// JSON; anything else is taken for a text without its quotes.
Json ParseValue(std::string_view text);

/// One line of a script, without its comment, read from left to right. Asking for what is not there raises.
class Words {
public:
    explicit Words(std::string_view line);

    bool AtEnd() const { return rest.empty(); }
    void RequireEnd() const;

    /// Up to the next space, or all that stands between double quotes.
    std::string Word();
    double Number() { return ParseNumber(Word()); }
    Vector2 Point();
    /// All that is left, as pairs of numbers.
    std::vector<Vector2> Points(std::size_t atLeast);
    /// All that is left, as one name that may hold spaces.
    std::string Name();
    /// All that is left, as ParseValue reads it.
    Json Value();

private:
    std::string Take(std::size_t length);

    std::string_view rest;
};

}  // namespace Inkvale
