/*
 * Shapes a rich text once and then breaks it into lines as often as needed. The constructor cleans
 * control characters, sorts the characters into runs of one face, script and direction, and stores
 * the shaped glyphs in reading order. Wrap cuts that list into ranges of glyph indices, and
 * VisualOrder rearranges one such range for drawing. Reordering has to come after wrapping,
 * because it depends on where the line ends.
 */
#include "engine/text/layout/ShapedText.h"

#include <algorithm>

#include <fribidi.h>

#include "engine/text/font/Font.h"

namespace Inkvale {
namespace {

constexpr char32_t ZeroWidthSpace = 0x200B;
constexpr float WidthTolerance = 1e-3f;

bool IsOneOf(char32_t character, std::u32string_view set) {
    return set.find(character) != set.npos;
}

// Zero width spaces count too, so the control characters that the constructor replaces with them
// behave as spaces.
bool IsSpace(char32_t character) {
    return IsOneOf(character, U" \u3000\u200B");
}

/// Thai, kana and ideographs are written without spaces.
bool BreaksAnywhere(char32_t character) {
    return (character >= 0x0E01 && character <= 0x0E5B) || (character >= 0x3001 && character <= 0x9FFF);
}

// The bans come first and win over the rules below: in "a !" the space would allow a break, but
// the "!" forbids it.
bool CanBreakBetween(char32_t before, char32_t after) {
    // French sets a space before its tall punctuation, which must not start a line all the same.
    if (IsSpace(after) || IsOneOf(after, U"!?:;,.%)»、。」ーะาำๆ") || IsOneOf(before, U"(«「เแโใไ")) return false;
    if (IsSpace(before)) return true;
    // Breaks after a dash only before a character with a script of its own: "well-known" may
    // break, "-5" may not.
    if (IsOneOf(before, U"-–—")) return FontFace::ScriptOf(after) != 0;
    return BreaksAnywhere(before) || BreaksAnywhere(after);
}

// Each paragraph between line feeds finds its own direction. For "ab\ncd" the ranges are 0 to 2
// and 3 to 5, and the line feed itself keeps level 0.
std::vector<FriBidiLevel> EmbeddingLevels(std::u32string_view text) {
    const auto* characters = reinterpret_cast<const FriBidiChar*>(text.data());
    std::vector<FriBidiCharType> types(text.size());
    std::vector<FriBidiBracketType> brackets(text.size());
    std::vector<FriBidiLevel> levels(text.size());
    fribidi_get_bidi_types(characters, text.size(), types.data());
    fribidi_get_bracket_types(characters, text.size(), types.data(), brackets.data());
    for (size_t start = 0, end = 0; start < text.size(); start = end + 1) {
        end = std::min(text.find('\n', start), text.size());
        // Set anew for each paragraph, because the call overwrites it with the direction it found.
        FriBidiParType direction = FRIBIDI_PAR_ON;
        if (!fribidi_get_par_embedding_levels_ex(&types[start], &brackets[start], end - start, &direction,
                                                 &levels[start])) {
            throw std::bad_alloc();
        }
    }
    return levels;
}

/// What must be the same throughout a run.
struct RunKind {
    const FontFace* face = nullptr;
    uint32_t script = 0;
    FriBidiLevel level = 0;

    bool operator==(const RunKind&) const = default;
};

// For a pre-shaped text all levels and scripts stay 0, so its runs differ by face alone and go
// left to right.
std::vector<RunKind> Classify(std::u32string_view text, const Font& font, bool isPreShaped) {
    const auto levels = isPreShaped ? std::vector<FriBidiLevel>(text.size()) : EmbeddingLevels(text);
    std::vector<RunKind> kinds;
    RunKind kind;
    for (size_t i = 0; i < text.size(); ++i) {
        const uint32_t script = FontFace::ScriptOf(text[i]);
        // Marks and joiners stay with their letter.
        const FriBidiCharType type = fribidi_get_bidi_type(text[i]);
        const bool clings = type == FRIBIDI_TYPE_NSM || type == FRIBIDI_TYPE_BN;
        // A clinging character changes face only when the current one lacks it.
        if (!clings || !kind.face || !kind.face->Has(text[i])) kind.face = &font.FaceFor(text[i]);
        // Shared characters such as spaces and digits take the script before them, so they do not
        // split a run.
        if (script != 0 && !isPreShaped) kind.script = script;
        kind.level = levels[i];
        kinds.push_back(kind);
    }
    return kinds;
}

}  // namespace

ShapedText::ShapedText(const RichText& text, const Font& font, float letterSpacing, bool isPreShaped)
    : characterCount(text.characters.size()) {
    // Replacements are one for one, so positions here still match those in the looks.
    std::u32string characters = text.characters;
    for (char32_t& character : characters) {
        if (character < ' ' && character != '\n') character = character == '\t' ? ' ' : ZeroWidthSpace;
    }
    const std::vector<RunKind> kinds = Classify(characters, font, isPreShaped);
    for (size_t start = 0, end = 0; start < characters.size(); start = end) {
        const RunKind& kind = kinds[start];
        while (end < characters.size() && kinds[end] == kind) ++end;
        const bool isRightToLeft = kind.level % 2 == 1;
        for (const FontFace::Glyph& shaped :
             kind.face->Shape(characters, {start, end - start, kind.script, isRightToLeft})) {
            // A ligature has one glyph for several characters and takes the look of the first.
            const size_t at = shaped.character;
            Glyph glyph{shaped,
                        kind.face,
                        text.looks[at],
                        static_cast<uint8_t>(kind.level),
                        IsSpace(characters[at]),
                        characters[at] == '\n'};
            // Spacing would tear joined letters apart.
            if (glyph.advance > 0 && !isRightToLeft) glyph.advance += letterSpacing;
            // Spacing is already included and so grows with the scale: an advance of 0.5 with
            // spacing 0.1 at scale 2 becomes 1.2.
            glyph.advance *= glyph.look.scale;
            glyph.offset *= glyph.look.scale;
            // Glyphs of the same character are never parted.
            glyph.canBreakBefore =
                !glyphs.empty() && glyphs.back().character != at && CanBreakBetween(characters[at - 1], characters[at]);
            glyphs.push_back(glyph);
        }
    }
}

// With letters and spaces 1 em wide and a width of 3, "ab cd" overflows at the "c". The line goes
// back to the start of that word, drops the space, and covers glyphs 0 to 2; the next begins at 3.
std::vector<ShapedText::Line> ShapedText::Wrap(float width) const {
    std::vector<Line> lines;
    for (size_t begin = 0;;) {
        size_t end = begin;
        size_t wordStart = begin;
        size_t letterStart = begin;
        for (float pen = 0; end < glyphs.size() && !glyphs[end].isLineFeed; ++end) {
            const Glyph& glyph = glyphs[end];
            if (glyph.canBreakBefore) wordStart = end;
            if (glyph.character != glyphs[letterStart].character) letterStart = end;
            pen += glyph.advance;
            // Spaces may stick out, as they are trimmed at a break. A line takes at least one
            // character however narrow the width, or the loop would never advance.
            if (pen > width + WidthTolerance && !glyph.isSpace && letterStart > begin) break;
        }
        if (end == glyphs.size() || glyphs[end].isLineFeed) {
            lines.push_back(Measure(begin, end));
            // A text that ends in a line feed gets here with an empty range, which gives it an
            // empty last line.
            if (end == glyphs.size()) return lines;
            begin = end + 1;
            continue;
        }
        const bool splitsWord = wordStart == begin;
        const size_t next = splitsWord ? letterStart : wordStart;
        for (end = next; end > begin && glyphs[end - 1].isSpace;) --end;
        lines.push_back(Measure(begin, end));
        lines.back().splitsWord = splitsWord;
        begin = next;
    }
}

ShapedText::Line ShapedText::Measure(size_t begin, size_t end) const {
    // An empty line keeps the height of normal text; any other starts from 0, so a line of small
    // text becomes lower.
    Line line{begin, end, 0, begin == end ? 1.0f : 0.0f};
    for (size_t i = begin; i < end; ++i) {
        line.width += glyphs[i].advance;
        line.scale = std::max(line.scale, glyphs[i].look.scale);
    }
    return line;
}

// Reverses stretches from the highest level down to 1. With A and B at level 1 and the digits 1 2
// at level 2, "A B 1 2" becomes "A B 2 1" and then "1 2 B A". The pointers are good only while
// this text keeps its glyphs.
std::vector<const ShapedText::Glyph*> ShapedText::VisualOrder(const Line& line) const {
    std::vector<const Glyph*> order;
    uint8_t highest = 0;
    for (size_t i = line.begin; i < line.end; ++i) {
        order.push_back(&glyphs[i]);
        highest = std::max(highest, glyphs[i].level);
    }
    // Rule L2 of the Unicode bidirectional algorithm.
    for (int level = highest; level > 0; --level) {
        const auto isInRun = [level](const Glyph* glyph) { return glyph->level >= level; };
        for (auto end = order.begin(); end != order.end();) {
            const auto begin = std::find_if(end, order.end(), isInRun);
            end = std::find_if_not(begin, order.end(), isInRun);
            std::reverse(begin, end);
        }
    }
    return order;
}

}  // namespace Inkvale
