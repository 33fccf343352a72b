/*
 * Renders small scenes written in JSON and judges them by the pixels that come out: partial fills,
 * masks, group alpha and canvas sorting, then the number of draw calls a set of widgets costs.
 * Both tests create a TestScreen before their scene and call Capture before they check anything.
 */
#include "engine/render/Pixels.h"
#include "engine/ui/UiTest.h"
#include "support/TestScreen.h"

namespace Inkvale {
namespace {

using UiDrawingTest = UiTest;

TEST_F(UiDrawingTest, MasksFillsGroupsAndOrdersDecideWhatShows) {
    struct Case {
        std::string children;
        /// The brightness at four points, clockwise from the top right, each 60 from the middle along both axes.
        std::array<int, 4> expected;
    };
    // The outer brace stays open so that a case can add components before closing it.
    const std::string white = R"({"rect": {"size": 300}, "Image": {})";
    // A radial fill runs clockwise from the top: 0.7 is 252 degrees, which takes in the points at
    // 45, 135 and 225 but not the one at 315.
    const Case cases[] = {
        {white + R"(, "CanvasGroup": {"alpha": 0.5}})", {128, 128, 128, 128}},
        {R"({"rect": {"size": 300}, "Image": {"fillMethod": "Horizontal", "fillAmount": 0.5}})", {0, 0, 255, 255}},
        {R"({"rect": {"size": 300}, "Image": {"fillMethod": "Radial", "fillAmount": 0.7}})", {255, 255, 255, 0}},
        {R"({"rect": {"size": 300}, "Image": {"fillMethod": "Radial", "fillAmount": 0.2, "isFillReversed": true}})",
         {0, 0, 0, 255}},
        {R"({"rect": {"position": [50, 50]}, "RectMask": {}, "children": [)" + white + R"(, "Canvas": {}}]})",
         {255, 0, 0, 0}},
        {R"({"rect": {"size": 260, "position": [0, 50]}, "Image": {"sprite": "ui/shapes/circle"},
             "Mask": {"showsGraphic": false}, "children": [{"rect": {"size": 400, "position": [200, 0]}, "Image": {}}]},
            {"rect": {"position": [-60, -60]}, "Image": {"color": "#404040"}})",
         {255, 255, 64, 0}},
        {R"({"rect": {"size": 150}, "Image": {"sprite": "ui/shapes/circle"}, "Mask": {}, "children": [)" + white +
             "}]}",
         {0, 0, 0, 0}},
        {white + R"(, "Canvas": {"sortingOrder": 1}}, {"rect": {"size": 300}, "Image": {"color": "#404040"}})",
         {255, 255, 255, 255}},
    };
    TestScreen screen(400, 400);
    for (const auto& [children, expected] : cases) {
        Show(children);
        const Pixels pixels = screen.Capture();
        // Rows count downwards, so (260, 140) is the top right. Each point is 84.9 from the
        // middle, outside the round mask of radius 75 yet inside its 150 square, which tells a
        // shape mask from a rect mask.
        const Vector2Int points[] = {{260, 140}, {260, 260}, {140, 260}, {140, 140}};
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(pixels.At(points[i].x, points[i].y).r, expected[i], 2) << i << children;
        // Show does not remove the canvas before it, which would otherwise still be drawn in the
        // next case.
        Destroy(canvas);
    }
}

TEST_F(UiDrawingTest, AllCommonWidgetsTakeFewDrawCalls) {
    TestScreen screen;
    Instantiate("templates/showcase/Widgets");
    RunSeconds(0.5);
    screen.Capture();
    EXPECT_LE(screen.graphics.DrawCalls(), 20);
}

}  // namespace
}  // namespace Inkvale
