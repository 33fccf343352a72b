/*
 * Checks where rects end up, first from authored anchors and margins, then after moves, resizes
 * and new parents, and last under layout groups and size fitters. RectOf gives whole numbers
 * measured from the canvas's middle with y upwards, so on the 1000 x 1000 screen the edges are at
 * -500 and 500. A change to a group's input shows after the next frame or an explicit RebuildNow.
 */
#include "engine/ui/Canvas.h"
#include "engine/ui/UiTest.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LinearLayoutGroup.h"
#include "engine/ui/layout/UiLayout.h"

namespace Inkvale {

// GoogleTest finds this by argument-dependent lookup when it prints a failed comparison, so it
// must stay in Rect's namespace and outside the unnamed one.
void PrintTo(const Rect& rect, std::ostream* out) {
    *out << rect.x << ", " << rect.y << ", " << rect.width << " x " << rect.height;
}

namespace {

using UiLayoutTest = UiTest;

TEST_F(UiLayoutTest, AuthoredRectsLandWhereTheySay) {
    // Margins run left, top, right, bottom: [10, 20, 30, 40] leaves 1000 - 10 - 30 = 960 by 1000 -
    // 20 - 40 = 940, and a filling rect ignores its size of 77.
    const std::pair<std::string, Rect> cases[] = {
        {R"({"size": [200, 100], "position": [10, 20]})", {-90, -30, 200, 100}},
        {R"({"anchor": "Top", "size": 100, "position": [0, -200]})", {-50, 250, 100, 100}},
        {R"({"anchor": "TopRight", "size": 100, "margin": 40})", {360, 360, 100, 100}},
        {R"({"anchor": "BottomLeft", "pivot": "BottomLeft", "size": 100})", {-500, -500, 100, 100}},
        {R"({"anchor": "Fill", "size": 77, "margin": [10, 20, 30, 40]})", {-490, -460, 960, 940}},
        {R"({"anchor": "BottomEdge", "size": 200, "margin": [50, 0]})", {-450, -500, 900, 200}},
        {R"({"anchor": [0, 0, 0.5, 0.25], "position": [5, 0]})", {-495, -500, 500, 250}},
    };
    for (const auto& [rect, expected] : cases) {
        Show(R"({"name": "A", "rect": )" + rect + "}");
        EXPECT_EQ(RectOf("A"), expected) << rect;
    }
}

TEST_F(UiLayoutTest, PositionsAgreeThroughMovesResizesClonesAndNewParents) {
    Show(R"({"name": "P", "rect": {"size": 400}, "children": [
                {"name": "A", "rect": {"anchor": "TopRight", "size": 100, "margin": 0}}]})");
    RectTransform& child = Get("P/A");
    // The anchor is the parent's corner at (200, 200), so (100, 120) lies (-100, -80) from it.
    // Widening the parent to 600 moves that corner to x 300, the child's centre to 200 and its
    // left edge to 150.
    child.SetLocalPosition(Vector2(100, 120));
    EXPECT_EQ(child.AnchoredPosition(), Vector2(-100, -80));

    int resizes = 0;
    Get("P").OnResized.Add(canvas.Get(), [&] { ++resizes; });
    Get("P").SetSize({600, 400});
    EXPECT_EQ(resizes, 1);
    EXPECT_EQ(RectOf("P/A"), (Rect{150, 70, 100, 100}));

    EXPECT_EQ(Instantiate(&child, canvas->transform)->AnchoredPosition(), Vector2(-100, -80));
    child.SetParent(canvas->transform);
    // The clone sits on the same canvas, so the child gets a name of its own to be found by.
    child.sceneObject->name = "Moved";
    EXPECT_EQ(RectOf("Moved"), (Rect{150, 70, 100, 100}));
    // Offsets count from the anchor, now the canvas's corner at (500, 500): 500 - 300 = 200 and
    // 500 - 200 = 300 give the lower left.
    child.SetOffsets({-300, -200}, {-100, 0});
    EXPECT_EQ(RectOf("Moved"), (Rect{200, 300, 200, 200}));
}

TEST_F(UiLayoutTest, CanvasShowsItsWholeReferenceSizeOnAnyScreen) {
    canvas = Instantiate("templates/ui/common/Canvas");
    const Ref<Canvas> root = canvas->GetComponent<Canvas>();
    // The tighter axis sets the scale and the other gains room: 540 / 1242 is below 1200 / 2208,
    // so the tall screen keeps 1242 across and grows to 1200 * 1242 / 540 = 2760 in height.
    for (const auto& [screen, size] :
         {std::pair(Vector2(540, 960), Vector2(1242, 2208)), std::pair(Vector2(540, 1200), Vector2(1242, 2760)),
          std::pair(Vector2(720, 960), Vector2(1656, 2208))}) {
        Screen::SetSize(int(screen.x), int(screen.y));
        RunFrames();
        EXPECT_EQ(glm::round(root->GetRectTransform().Size()), size);
        EXPECT_EQ(glm::round(root->WorldToScreen(root->GetRectTransform().WorldCorners()[2])), screen);
    }
}

TEST_F(UiLayoutTest, NestedFittedGroupsSettleInOneFrameAndFollowTheirChildren) {
    Show(R"({"name": "List", "rect": {"pivot": "Top", "size": 300},
             "VerticalLayoutGroup": {"spacing": 10, "padding": 5}, "ContentSizeFitter": {"fitsHeight": true},
             "children": [
               {"name": "A", "rect": {"size": [100, 50]}, "LayoutElement": {}},
               {"name": "Grid", "rect": {"size": 250}, "GridLayoutGroup": {"cellSize": 100, "spacing": 20},
                "ContentSizeFitter": {"fitsHeight": true},
                "children": [{"rect": {}}, {"rect": {}}, {"name": "Last", "rect": {}}]}]})");
    // Two cells and a gap need 220 of the grid's 250 and a third does not fit, so three cells make
    // two rows, 220 high. With the paddings, A and the spacing that is 5 + 50 + 10 + 220 + 5 =
    // 290.
    EXPECT_EQ(RectOf("List"), (Rect{-150, -290, 300, 290}));
    EXPECT_EQ(RectOf("List/Grid/Last"), (Rect{-110, -285, 100, 100}));

    Get<LayoutElement>("List/A").ignoreLayout = true;
    RunFrames();
    EXPECT_EQ(RectOf("List").height, 230);

    canvas->SetActive(false);
    Get("List/Grid/Last").sceneObject->SetActive(false);
    // Works without a frame and under an inactive canvas. One row of cells is left: 5 + 100 + 5 =
    // 110.
    UiLayout::RebuildNow(Get("List"));
    EXPECT_EQ(RectOf("List").height, 110);
}

TEST_F(UiLayoutTest, RowSharesSpareRoomAndShrinksOnlyItsText) {
    Show(R"({"name": "Row", "rect": {"size": [600, 100]}, "HorizontalLayoutGroup": {"controlsWidth": true},
             "children": [{"name": "Icon", "rect": {}}, {"name": "Gap", "rect": {}, "LayoutElement": {"flexibleWidth": 1}},
                          {"name": "Text", "rect": {}, "UiText": {"text": "Inkvale"}}]})");
    EXPECT_EQ(RectOf("Row/Text").XMax(), 300);
    EXPECT_GT(RectOf("Row/Gap").width, 100);

    Get("Row").SetSize(Axis::Horizontal, 200);
    RunFrames();
    EXPECT_EQ(RectOf("Row/Icon"), (Rect{-100, -50, 100, 100}));
    // The icon keeps its 100, the gap gives up all its room, and the text is cut to the 100 that
    // remain.
    EXPECT_EQ(RectOf("Row/Text"), (Rect{0, -50, 100, 100}));
}

TEST_F(UiLayoutTest, GroupLeavesAMovedChildAloneUntilItsSlotChanges) {
    Show(R"({"name": "Row", "rect": {}, "HorizontalLayoutGroup": {}, "children": [{"name": "A", "rect": {}}]})");
    Get("Row/A").SetLocalPosition(Vector2(70, 0));
    RunFrames();
    // 70 - 50 = 20: a group that placed its children anew each frame would have put it back at
    // -50.
    EXPECT_EQ(RectOf("Row/A").x, 20);
    Get<HorizontalLayoutGroup>("Row").padding.left = 20;
    RunFrames();
    // The padding leaves 20 to 100 of the row, whose centre is 10 right of the middle, so the
    // child starts at 10 - 50 = -40.
    EXPECT_EQ(RectOf("Row/A").x, -40);
}

}  // namespace
}  // namespace Inkvale
