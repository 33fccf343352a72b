/*
 * Parses markup into plain characters with one look each, and checks that malformed tags come out
 * as text.
 */
#include <gtest/gtest.h>

#include "engine/text/Utf8.h"
#include "engine/text/layout/RichText.h"

namespace Inkvale {
namespace {

TEST(RichText, TagsNestEachKindOnItsOwn) {
    // The bold tag closes before the size tag opened inside it, yet each ends only its own kind.
    // The base size is 60, so size 30 is a scale of 0.5.
    const RichText text =
        RichText::Parse("<color=#f00>a<b><color=\"#00f\">b</color>c</color><size=30>d</b></size><br>e", 60);
    ASSERT_EQ(text.characters, U"abcd\ne");
    EXPECT_EQ(text.looks[1].color, (Color{0, 0, 1}));
    // Closing the inner colour brings back the outer one.
    EXPECT_EQ(text.looks[2].color, (Color{1, 0, 0}));
    EXPECT_TRUE(text.looks[3].isBold && !text.looks[3].color && text.looks[3].scale == 0.5f);
    EXPECT_TRUE(!text.looks[5].isBold && text.looks[5].scale == 1);
}

TEST(RichText, BrokenMarkupIsShownAsWritten) {
    for (const char* markup : {"1 < 2 > 0", "<b", "a<", "<>", "</b>", "<color=#zzz>x", "<size=-5>", "<size=nan>",
                               "<size=1e9%>", "<companyname>"}) {
        EXPECT_EQ(Utf8::Encode(RichText::Parse(markup, 60).characters), markup);
    }
}

}  // namespace
}  // namespace Inkvale
