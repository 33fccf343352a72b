/*
 * Picks a font size, breaks the text at that size and gives each glyph a pen position in the box,
 * with y pointing up. Breaking works in ems, so widths are divided by the font size on the way in
 * and results multiplied by it on the way out. The constructor also notes which characters belong
 * to each line, and CaretPosition relies on this to find a point for any index.
 */
#include "engine/text/layout/TextLayout.h"

#include <algorithm>
#include <limits>

#include "engine/text/TextStyle.h"

namespace Inkvale {
namespace {

using Lines = std::vector<ShapedText::Line>;

constexpr float LineHeight = 1.2f;
/// The part of a line's height that holds no ink, and so may reach out of the box.
constexpr float LineAir = 0.2f;
constexpr float Unlimited = std::numeric_limits<float>::infinity();
// Keeps rounding from rejecting a box that is exactly as large as the text.
constexpr float Tolerance = 1.0001f;
// Nine halvings narrow the range to 1/512: between 10 and 40 the result is within about 0.06 of
// the limit.
constexpr int FitSteps = 9;

Lines Break(const ShapedText& text, const TextStyle& style, float width, float fontSize) {
    // The outline needs room at both sides: a width of 200 at font size 20 with an outline of 0.1
    // leaves 10 - 0.2 = 9.8 ems.
    return text.Wrap(style.wrap && width > 0 ? width / fontSize - 2 * style.outlineWidth : Unlimited);
}

float Gap(const TextStyle& style) {
    return (style.lineSpacing - 1) * LineHeight;
}

/// In ems, with the outline at both sides.
Vector2 Extent(const Lines& lines, const TextStyle& style) {
    // Wrap returns at least one line, so the count less one cannot wrap around.
    Vector2 extent(0, Gap(style) * (lines.size() - 1));
    for (const ShapedText::Line& line : lines) {
        if (line.width > 0) extent.x = std::max(extent.x, line.width + 2 * style.outlineWidth);
        extent.y += LineHeight * line.scale;
    }
    return extent;
}

// A size at which a word must be split counts as too large, even if the lines would fit the box.
bool Fits(const ShapedText& text, const TextStyle& style, Vector2 box, float fontSize) {
    const Lines lines = Break(text, style, box.x, fontSize);
    const Vector2 size = (Extent(lines, style) - Vector2(0, LineAir)) * fontSize;
    return (box.x <= 0 || size.x <= box.x * Tolerance) && (box.y <= 0 || size.y <= box.y * Tolerance) &&
           std::ranges::none_of(lines, &ShapedText::Line::splitsWord);
}

// Halves the range between the smallest and the full size, and returns the lower end. That end has
// passed Fits, or is the smallest size, which is returned even when the text does not fit.
float FittedSize(const ShapedText& text, const TextStyle& style, Vector2 box) {
    if (!style.autoSize || Fits(text, style, box, style.fontSize)) return style.fontSize;
    float fitting = style.SmallestFontSize();
    float tooLarge = style.fontSize;
    for (int step = 0; step < FitSteps; ++step) {
        const float middle = (fitting + tooLarge) / 2;
        (Fits(text, style, box, middle) ? fitting : tooLarge) = middle;
    }
    return fitting;
}

}  // namespace

TextLayout::TextLayout(const ShapedText& text, const TextStyle& style, float capHeight, const Rect& box)
    : fontSize(FittedSize(text, style, box.Size())) {
    const Lines broken = Break(text, style, box.width, fontSize);
    const Vector2 anchor = PointOf(style.alignment);
    const float margin = style.outlineWidth * fontSize;
    // With a box 100 high, text 60 high and an anchor of 0.5, the top is 20 below the box's top.
    // Text that is too tall sticks out by the same rule.
    float top = box.y + box.height - (box.height - Extent(broken, style).y * fontSize) * (1 - anchor.y);
    for (size_t i = 0; i < broken.size(); ++i) {
        const ShapedText::Line& line = broken[i];
        const float height = LineHeight * line.scale * fontSize;
        const Vector2 leftMiddle(box.x + margin + (box.width - 2 * margin - line.width * fontSize) * anchor.x,
                                 top - height / 2);
        // Capitals and digits, which most labels are, sit in the middle of the line.
        Vector2 pen = leftMiddle - Vector2(0, capHeight * line.scale * fontSize / 2);
        const size_t firstGlyph = glyphs.size();
        for (const ShapedText::Glyph* glyph : text.VisualOrder(line)) {
            glyphs.push_back({glyph, pen});
            pen.x += glyph->advance * fontSize;
        }
        // A line owns the characters up to the first glyph of the next, including the spaces and
        // the line feed dropped at the break, so a caret among those stays on this line.
        const size_t next = i + 1 < broken.size() ? broken[i + 1].begin : text.Glyphs().size();
        const size_t endCharacter = next < text.Glyphs().size() ? text.Glyphs()[next].character : text.CharacterCount();
        lines.push_back({endCharacter, firstGlyph, glyphs.size(), leftMiddle});
        top -= height + Gap(style) * fontSize;
    }
}

// Wrap gives even an empty text one line, so that case is answered first with no size.
Vector2 TextLayout::Measure(const ShapedText& text, const TextStyle& style, float width) {
    return text.Glyphs().empty() ? Vector2()
                                 : Extent(Break(text, style, width, style.fontSize), style) * style.fontSize;
}

Vector2 TextLayout::CaretPosition(size_t character) const {
    const auto line =
        std::find_if(lines.begin(), lines.end() - 1, [&](const Line& each) { return character < each.endCharacter; });
    const Glyph* before = nullptr;
    for (size_t i = line->firstGlyph; i < line->endGlyph; ++i) {
        const uint32_t at = glyphs[i].shaped->character;
        // Finds the nearest earlier character in reading order, as the glyphs are stored from left
        // to right.
        if (at < character && (!before || at >= before->shaped->character)) before = &glyphs[i];
    }
    const auto edge = [&](const Glyph& glyph, bool isEnd) {
        // The end of a character is its right edge, or its left edge where the text runs right to
        // left.
        const bool isRight = isEnd != (glyph.shaped->level % 2 == 1);
        return Vector2(glyph.pen.x + (isRight ? glyph.shaped->advance * fontSize : 0), line->leftMiddle.y);
    };
    if (before) return edge(*before, true);
    if (line->firstGlyph == line->endGlyph) return line->leftMiddle;
    // No earlier character is on this line, so the caret goes to the starting edge of the first
    // one read, which need not be the leftmost.
    const auto first =
        std::min_element(glyphs.begin() + line->firstGlyph, glyphs.begin() + line->endGlyph,
                         [](const Glyph& a, const Glyph& b) { return a.shaped->character < b.shaped->character; });
    return edge(*first, false);
}

}  // namespace Inkvale
