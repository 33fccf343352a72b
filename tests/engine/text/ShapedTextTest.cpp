/*
 * Shapes text with a real font and checks line breaks, visual order, Arabic joining and fallback
 * faces. Most tests go through two helpers: one turns wrapped lines back into strings in the order
 * shown, the other lists the raw glyph indices. Widths are given as sample text instead of
 * numbers, so the expectations do not depend on exact font metrics.
 */
#include "engine/assets/Assets.h"
#include "engine/text/Utf8.h"
#include "engine/text/font/Font.h"
#include "engine/text/layout/ShapedText.h"
#include "support/EngineTest.h"

namespace Inkvale {
namespace {

using testing::ElementsAre;

class ShapedTextTest : public EngineTest {
protected:
    ShapedText Shape(std::string_view text, bool isPreShaped = false) {
        return {RichText::Plain(text), Assets::Require<Font>("fonts/Black"), 0, isPreShaped};
    }

    /// The lines of the text in the width of the ruler, each as its characters from left to right.
    std::vector<std::string> Lines(std::string_view text, std::string_view ruler, bool isPreShaped = false) {
        const ShapedText shaped = Shape(text, isPreShaped);
        // Each glyph holds the index of its character, not a byte offset, so the text has to be
        // decoded before the lookup. Shape takes it as plain text, so no tags shift the indices.
        const std::u32string characters = Utf8::Decode(text);
        std::vector<std::string> lines;
        for (const ShapedText::Line& line : shaped.Wrap(Shape(ruler).Wrap(1000).front().width)) {
            std::u32string shown;
            for (const ShapedText::Glyph* glyph : shaped.VisualOrder(line)) shown += characters[glyph->character];
            lines.push_back(Utf8::Encode(shown));
        }
        return lines;
    }

    std::vector<uint32_t> GlyphIndices(std::string_view text, bool isPreShaped = false) {
        const ShapedText shaped = Shape(text, isPreShaped);
        std::vector<uint32_t> indices;
        for (const ShapedText::Glyph& glyph : shaped.Glyphs()) indices.push_back(glyph.index);
        return indices;
    }
};

TEST_F(ShapedTextTest, WrapsWhereAReaderWould) {
    EXPECT_THAT(Lines("one two  three", "one two"), ElementsAre("one two", "three"));
    // A newline at the end opens one more, empty line.
    EXPECT_THAT(Lines("a\n\nb\n", "aaaa"), ElementsAre("a", "", "b", ""));
    EXPECT_THAT(Lines("Bonus-Level", "Bonus-Le"), ElementsAre("Bonus-", "Level"));
    // The exclamation mark must not start a line even after a space, so it pulls the word before
    // it down too.
    EXPECT_THAT(Lines("Bien joué !", "Bien joué"), ElementsAre("Bien", "joué !"));
    EXPECT_THAT(Lines("00000", "00"), ElementsAre("00", "00", "0"));
    // Even where nothing fits, a line takes one character, so wrapping always advances.
    EXPECT_THAT(Lines("WW", "i"), ElementsAre("W", "W"));
    // The full stop may not begin a line, so 矢 moves down with it.
    EXPECT_THAT(Lines("弓と矢。", "弓と矢"), ElementsAre("弓と", "矢。"));
    EXPECT_THAT(Lines("", "a"), ElementsAre(""));
}

TEST_F(ShapedTextTest, OrdersMixedDirectionsLineByLineUnlessPreShaped) {
    // The string is in reading order. It starts with Hebrew, so its lines run from right to left,
    // while "12" and "ok" keep their own direction.
    const std::string a = "\u05D0", b = "\u05D1", c = "\u05D2";
    const std::string text = a + b + " 12 ok " + c + c;
    EXPECT_THAT(Lines(text, text), ElementsAre(c + c + " ok 12 " + b + a));
    // Breaks are found in reading order and each line is reordered afterwards, so the start of the
    // text stays on the first line.
    EXPECT_THAT(Lines(text, a + b + " 12"), ElementsAre("12 " + b + a, c + c + " ok"));
    EXPECT_THAT(Lines(text, text + "W", true), ElementsAre(text));
}

TEST_F(ShapedTextTest, JoinsArabicLetters) {
    // Three seen become its initial, medial and final forms, which also have code points of their own.
    const std::vector<uint32_t> joined = GlyphIndices("\u0633\u0633\u0633");
    // Three distinct indices prove that the same letter took three shapes.
    EXPECT_EQ(std::set(joined.begin(), joined.end()).size(), 3u);
    EXPECT_EQ(joined, GlyphIndices("\uFEB3\uFEB4\uFEB2", true));
}

TEST_F(ShapedTextTest, FallsBackForWhatTheMainFaceLacks) {
    // Index 0 is the missing glyph. The bad byte decodes to U+FFFD, which needs a glyph as well.
    for (const char* text : {"Größe ÉŒñ¿ ×…", "Ζωή", "Щит", "שלום", "سلام", "ยอมรับ", "स्वीकार", "★✓", "bad \xFF byte"}) {
        EXPECT_THAT(GlyphIndices(text), testing::Each(testing::Ne(0u))) << text;
    }
    EXPECT_THAT(GlyphIndices("\U0010FFFD"), ElementsAre(0u)) << "what no face has is a box";
}

}  // namespace
}  // namespace Inkvale
