/*
 * Checks text labels in two stages: first their style, fitted size and caret through plain
 * getters, then their drawn pixels. The drawing tests render a label offscreen and measure the
 * bounds of one exact colour, so fill, outline and underlay can be told apart. Labels are spawned
 * from JSON, and their box is set directly through the size field where a test needs one.
 */
#include <numeric>

#include "engine/render/Graphics.h"
#include "engine/text/CurvedText.h"
#include "engine/text/TextLabel.h"
#include "engine/text/UiText.h"
#include "engine/text/Utf8.h"
#include "engine/text/WorldText.h"
#include "platform/desktop/OffscreenContext.h"
#include "support/EngineTest.h"

namespace Inkvale {
namespace {

class TextLabelTest : public EngineTest {
protected:
    Ref<WorldText> Label(std::string_view fields) {
        // The doubled braces are literal ones for fmt. The given fields go in as raw JSON members
        // after the style, separated by the comma already there.
        return Spawn(fmt::format(R"({{ "WorldText": {{ "style": "default", {} }} }})", fields))
            ->GetComponent<WorldText>();
    }
};

TEST_F(TextLabelTest, FieldsOverrideTheirPresetAndSurviveCloning) {
    const Ref<UiText> label =
        Spawn(R"({ "rect": { "size": [500, 100] }, "UiText": { "fontSize": 33, "style": "gold", "text": "<b>x" } })")
            ->GetComponent<UiText>();
    TextStyle expected = TextStyle::Preset("gold");
    expected.fontSize = 33;
    EXPECT_EQ(label->Style(), expected);

    // The clone is taken before the label's outline changes, so comparing it with the old style
    // also proves that the two share no style.
    const Ref<UiText> clone = Instantiate(label);
    label->SetOutlineColor(Color::White());
    EXPECT_EQ(clone->Style(), expected);
    EXPECT_EQ(clone->ShownText(), "x");
}

TEST_F(TextLabelTest, ShrinksJustEnoughAndSplitsAWordOnlyAtItsSmallest) {
    const Ref<WorldText> label = Label(R"("text": "EINSTELLUNGEN", "fontSize": 60, "minFontSize": 20)");
    const float width = label->PreferredWidth();
    EXPECT_EQ(label->FittedFontSize(), 60);

    // The box is exactly the preferred size, so a rounding error in the fit would show up as a
    // smaller font.
    label->size = {width, label->PreferredHeight()};
    EXPECT_EQ(label->FittedFontSize(), 60) << "its preferred size holds it";
    label->size = {width / 2, 500};
    EXPECT_NEAR(label->FittedFontSize(), 30, 0.1);
    EXPECT_EQ(label->LineCount(), 1u);
    // A quarter of the width would need size 15, below the minimum of 20. The size stops at 20,
    // where the word is a third of the full width, and so it breaks into two lines.
    label->size = {width / 4, 500};
    EXPECT_EQ(label->FittedFontSize(), 20);
    EXPECT_EQ(label->LineCount(), 2u);

    label->size = {width, 500};
    const float oneLine = label->PreferredHeight();
    // Each word fills the width exactly at size 60, so the text takes two lines without shrinking.
    label->SetText("EINSTELLUNGEN EINSTELLUNGEN");
    EXPECT_EQ(label->FittedFontSize(), 60);
    EXPECT_FLOAT_EQ(label->PreferredHeight(), 2 * oneLine);
    // Two lines in the height of one need about half the size, around 30.
    label->size.y = oneLine;
    EXPECT_LT(label->FittedFontSize(), 35);
}

TEST_F(TextLabelTest, TheCaretCountsCharactersAcrossLines) {
    // Each é is two bytes, so byte offsets would put the carets below in the wrong places.
    // Position 3 follows the newline and belongs to the second line.
    const Ref<WorldText> label = Label(R"("text": "éé\n", "alignment": "Left", "outlineWidth": 0)");
    const float width = label->PreferredWidth();
    EXPECT_EQ(label->CaretPosition(0).x, 0);
    EXPECT_NEAR(label->CaretPosition(1).x, width / 2, 1);
    EXPECT_FLOAT_EQ(label->CaretPosition(2).x, width);
    EXPECT_EQ(label->CaretPosition(3).x, 0);
    EXPECT_LT(label->CaretPosition(3).y, label->CaretPosition(2).y);
    label->SetText("");
    // A position past the end of an empty text gives the origin.
    EXPECT_EQ(label->CaretPosition(5), Vector2());
}

class DrawnTextTest : public TextLabelTest {
protected:
    static constexpr int Half = 200;

    /// The bounds of the pixels of exactly that colour, in the label's space.
    Rect BoundsOf(WorldText& label, Pixels::Pixel color) {
        // The view covers -200 to 200 in 400 pixels, so one pixel is one unit.
        const Pixels shot = graphics.RenderToPixels(Rect::FromCenter({}, Vector2(2 * Half)), Vector2Int(2 * Half),
                                                    [&](MeshBatch& batch) { label.Draw(batch); });
        // The bounds start inside out, so the first match sets both corners. Without a match low
        // stays above high, which is no valid area.
        Vector2 low(Half), high(-Half);
        for (int y = 0; y < shot.height; ++y) {
            for (int x = 0; x < shot.width; ++x) {
                if (shot.At(x, y) != color) continue;
                // Row 0 is the top of the picture while y points up in label space, hence the
                // flip. The extra 1 takes in the whole pixel.
                low = glm::min(low, Vector2(x - Half, Half - y - 1));
                high = glm::max(high, Vector2(x - Half + 1, Half - y));
            }
        }
        return Rect::FromMinMax(low, high);
    }

    const Pixels::Pixel white{255, 255, 255, 255}, red{255, 0, 0, 255}, blue{0, 0, 255, 255};
    // Has to stay declared before graphics: members are built in order and destroyed in reverse,
    // so the context is there for the whole life of graphics.
    OffscreenContext context{64, 64};
    Graphics graphics;
};

TEST_F(DrawnTextTest, FillOutlineAndUnderlayLieAsTheStyleSays) {
    const Ref<WorldText> label = Label(R"("text": "H", "fontSize": 200, "outlineWidth": 0.1, "outlineColor": "#f00",
                                          "underlayOffset": [0, -0.05], "underlayColor": "#00f")");
    const Rect fill = BoundsOf(*label, white);
    EXPECT_NEAR(fill.Center().x, 0, 1.5);
    EXPECT_NEAR(fill.Center().y, 0, 1.5);
    // The outline is 0.1 of size 200, so 20 units on each side.
    EXPECT_NEAR(BoundsOf(*label, red).width, fill.width + 40, 2);
    // The underlay lies 0.05 × 200 = 10 units lower and is widened by the outline's 20, which
    // makes 30.
    EXPECT_NEAR(BoundsOf(*label, blue).y, fill.y - 30, 2);

    label->SetGradient(Color::White(), {1, 0, 0});
    label->SetOutlineColor(Color::Black());
    // Only the rows at the very start of the gradient are still exactly white.
    EXPECT_LT(BoundsOf(*label, white).height, 5);
}

TEST_F(DrawnTextTest, AnArcDropsTheEndsWhileItIsEnabled) {
    const Ref<SceneObject> object =
        Spawn(R"({ "WorldText": { "text": "HHHHHHH", "fontSize": 50 }, "CurvedText": { "radius": 200 } })");
    const Rect bent = BoundsOf(*object->GetComponent<WorldText>(), white);
    object->GetComponent<CurvedText>()->SetEnabled(false);
    const Rect straight = BoundsOf(*object->GetComponent<WorldText>(), white);
    EXPECT_NEAR(bent.YMax(), straight.YMax(), 2);
    // On a radius of 200, a drop of 25 is reached about 101 units along the arc from the middle.
    EXPECT_LT(bent.y, straight.y - 25);
}

TEST_F(DrawnTextTest, OldAndNewTextsStayRightWhenTheAtlasRunsFull) {
    const Ref<WorldText> first = Label(R"("text": "Inkvale")");
    const Rect expected = BoundsOf(*first, white);
    const Ref<WorldText> filler = Label(R"("fontSize": 20)");
    // Sixteen rounds of 256 new ideographs each, 4096 in all, crowd the atlas after the first
    // label has been drawn.
    for (char32_t start = 0x4E00; start < 0x5E00; start += 256) {
        std::u32string ideographs(256, 0);
        std::iota(ideographs.begin(), ideographs.end(), start);
        filler->SetText(Utf8::Encode(ideographs));
        // Also catches a round that drew nothing.
        ASSERT_GT(BoundsOf(*filler, white).width, 0);
    }
    // The old label must find its glyphs again, and below a new one with the same text must match
    // it exactly.
    EXPECT_EQ(BoundsOf(*first, white), expected);
    EXPECT_EQ(BoundsOf(*Label(R"("text": "Inkvale")"), white), expected);
}

}  // namespace
}  // namespace Inkvale
