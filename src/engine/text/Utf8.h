#pragma once

#include <string>
#include <string_view>

/// Conversions between UTF-8, in which all text is kept, and code points.
namespace Inkvale::Utf8 {

inline constexpr char32_t Replacement = 0xFFFD;

/// Reads the character at `position` and moves past it. A byte that starts no valid sequence gives `Replacement`.
char32_t Next(std::string_view text, size_t& position);

std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);

/// The number of characters, not bytes.
size_t Length(std::string_view text);

}  // namespace Inkvale::Utf8
