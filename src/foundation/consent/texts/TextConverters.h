#pragma once

#include <string>

namespace Inkvale {

/// Turns right-to-left texts into the characters, from left to right, that a label draws as they are.
class TextConverters {
public:
    /// Contextual forms in visual order, without diacritics and with Hindu digits. Latin words and numbers keep their
    /// own direction.
    static std::u32string ShapeArabic(std::u32string_view text);
    /// Whether `character` is that Arabic letter, in any of its forms.
    static bool IsFormOf(char32_t letter, char32_t character);
    static std::string RightToLeft(std::string_view text);
    /// None of the game's fonts has that legacy encoding. The text stays Unicode, and the label shapes it.
    static std::string ToKrutiDev(std::string text) { return text; }
};

}  // namespace Inkvale
