#pragma once

#include <vector>

#include "engine/base/Rect.h"
#include "engine/text/layout/ShapedText.h"

namespace Inkvale {

struct TextStyle;

/// Where each glyph of a shaped text goes in a box, and at what size. It refers to the shaped text, which must outlive
/// it. A box with no width or no height sets no limit that way.
class TextLayout {
public:
    struct Glyph {
        const ShapedText::Glyph* shaped = nullptr;
        /// On the baseline, before the glyph's own offset.
        Vector2 pen;
    };

    TextLayout() = default;
    TextLayout(const ShapedText& text, const TextStyle& style, float capHeight, const Rect& box);

    /// What the text needs at its full font size, when wrapped to that width.
    static Vector2 Measure(const ShapedText& text, const TextStyle& style, float width);

    /// After shrinking to fit.
    float FontSize() const { return fontSize; }
    size_t LineCount() const { return lines.size(); }
    /// Line by line, from left to right.
    const std::vector<Glyph>& Glyphs() const { return glyphs; }

    /// The point before the character with that index, at the middle of its line's height. Past the last character it
    /// is the end of the text.
    Vector2 CaretPosition(size_t character) const;

private:
    struct Line {
        /// The first character that belongs to a later line.
        size_t endCharacter = 0;
        size_t firstGlyph = 0;
        size_t endGlyph = 0;
        Vector2 leftMiddle;
    };

    float fontSize = 0;
    std::vector<Glyph> glyphs;
    std::vector<Line> lines;
};

}  // namespace Inkvale
