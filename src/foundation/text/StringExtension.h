#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Inkvale {

/// Cleaning, cutting and parsing of UTF-8 text. Nothing here depends on the locale.
class StringExtension {
public:
    static bool IsNullOrEmpty(std::string_view text) { return text.empty(); }

    static std::string RemoveChars(std::string text, char unwanted);
    static std::string RemoveCharsNewline(std::string text) { return RemoveChars(std::move(text), '\n'); }
    static std::string RemoveCharsWhiteSpace(std::string text) { return RemoveChars(std::move(text), ' '); }
    /// Line feeds are kept.
    static std::string RemoveCharsControl(std::string text);
    /// Changes only the letters A to Z.
    static std::string ToLowerCase(std::string text);
    /// Every capital starts a word: "HTTPCode" gives "h_t_t_p_code".
    static std::string PascalToSnakeCase(std::string_view text);
    static std::string Replace(std::string_view source, std::string_view find, std::string_view replace);
    static std::string ReplaceLastOccurrence(std::string source, std::string_view find, std::string_view replace);
    static std::string_view Trim(std::string_view text);
    /// Cuts at each of the separator characters. The pieces point into `text`.
    static std::vector<std::string_view> Split(std::string_view text, std::string_view separators);
    static std::vector<std::string_view> SplitSkippingEmpty(std::string_view text, std::string_view separators);
    static bool EqualsIgnoringCase(std::string_view first, std::string_view second);

    /// The whole text as an int, std::int64_t, std::uint16_t, float or double. Space around it and a plus sign are
    /// allowed, and in reals thousands separators; a number out of range gives none.
    template <class Number>
    static std::optional<Number> TryParse(std::string_view text);
    static float ParseFloat(std::string_view text, float defaultValue = 0);
    static int ParseInt(std::string_view text, int defaultValue = 0);
    static std::uint16_t ParseUShort(std::string_view text, std::uint16_t defaultValue = 0);

    /// Byte positions; -1 when no character matches.
    static int IndexOf(std::string_view text, const std::function<bool(char)>& predicate);
    static int LastIndexOf(std::string_view text, const std::function<bool(char)>& predicate);

    /// Shortens every number of four or more digits, never rounding up: "1999" gives "1.9k", "1234567" "1.2M".
    static std::string GetShortNumberForm(std::string_view text);
};

}  // namespace Inkvale
