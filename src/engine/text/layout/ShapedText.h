#pragma once

#include <span>
#include <vector>

#include "engine/text/font/FontFace.h"
#include "engine/text/layout/RichText.h"

namespace Inkvale {

class Font;

/// A text turned into glyphs, ready to be broken into lines of any width. Lengths are in ems, so one shaping serves
/// every font size.
class ShapedText {
public:
    struct Glyph : FontFace::Glyph {
        const FontFace* face = nullptr;
        RichText::Look look;
        /// Odd where the text runs right to left.
        uint8_t level = 0;
        bool isSpace = false;
        bool isLineFeed = false;
        bool canBreakBefore = false;
    };

    /// The glyphs from `begin` up to `end`, without the spaces and the line feed at which the line broke.
    struct Line {
        size_t begin = 0;
        size_t end = 0;
        float width = 0;
        /// That of its largest character.
        float scale = 1;
        bool splitsWord = false;
    };

    ShapedText() = default;
    /// A pre-shaped text is drawn left to right as given: nothing is joined or reordered.
    ShapedText(const RichText& text, const Font& font, float letterSpacing, bool isPreShaped);

    /// In reading order.
    std::span<const Glyph> Glyphs() const { return glyphs; }
    size_t CharacterCount() const { return characterCount; }

    /// Breaks between words, and inside one only when it alone is too wide. There is always at least one line.
    std::vector<Line> Wrap(float width) const;
    /// The line's glyphs from left to right.
    std::vector<const Glyph*> VisualOrder(const Line& line) const;

private:
    Line Measure(size_t begin, size_t end) const;

    std::vector<Glyph> glyphs;
    size_t characterCount = 0;
};

}  // namespace Inkvale
