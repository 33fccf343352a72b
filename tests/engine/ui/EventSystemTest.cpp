/*
 * Feeds touches into the event system and checks which widget is pressed, clicked, selected or
 * told of a drag. The base class's helpers send one report and run a frame, while listeners note
 * what they hear in a counter or a string. Points are offsets from the middle of the screen, where
 * the button lies, except where a test calls InputFeed itself and adds half the screen size.
 */
#include "engine/base/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTest.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/events/EventTrigger.h"
#include "engine/ui/events/GraphicRaycaster.h"

namespace Inkvale {
namespace {

class EventSystemTest : public UiTest {
protected:
    // The extra text must begin with a comma, as it is pasted behind the button in the list of
    // children, where a later sibling lies on top. The click count is not reset here, so a loop
    // that expects clicks has to do it.
    void ShowButton(std::string_view inFront = "") {
        Show(R"({"name": "B", "extends": "templates/ui/common/TextButton"})" + std::string(inFront));
        Get<Button>("B").OnClick.Add(canvas.Get(), [this] { ++clicks; });
    }

    int clicks = 0;
};

TEST_F(EventSystemTest, ButtonSquashesAndClicksOnlyWhenReleasedOnItEvenWhilePaused) {
    ShowButton();
    // With the game clock at zero the squash must still run its course, down and back to exactly
    // 1.
    Time::SetScale(0);
    Down({});
    RunSeconds(0.2);
    EXPECT_LT(Get("B/Body").LocalScale().y, 0.95f);
    Move({0, 300});
    Up({0, 300});
    RunSeconds(0.5);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(Get("B/Body").LocalScale().y, 1.0f);

    Down({});
    Up({200, 0});
    EXPECT_EQ(clicks, 1);
}

// The window reports a quick click or a tap, whose down and up come a few milliseconds apart, before one frame.
TEST_F(EventSystemTest, ADownAndUpWithinOneFrameClickWhatIsUnderThemAndNothingElse) {
    Show(R"({"name": "A", "extends": "templates/ui/common/TextButton"},
            {"name": "B", "extends": "templates/ui/common/TextButton", "rect": {"position": [0, 300]}})");
    std::string clicked;
    for (const char* name : {"A", "B"}) {
        Get<Button>(name).OnClick.Add(canvas.Get(), [&clicked, name] { clicked += name; });
    }
    const Vector2 middle = Screen::Size() / 2.0f;
    const Vector2 a = middle, b = middle + Vector2(0, 300);
    struct Case {
        std::vector<std::pair<bool, Vector2>> reports;  // down or up, where
        const char* clicks;
    };
    const Case cases[] = {
        {{{true, a}, {false, a}}, "A"},
        {{{true, b}, {false, b + Vector2(40, 0)}}, "B"},
        {{{true, a}, {false, b}}, ""},
        {{{true, a}, {false, a}, {true, b}, {false, b}}, "AB"},
    };
    for (const std::int64_t source : {0, -1}) {
        for (const Case& one : cases) {
            for (const auto& [isDown, point] : one.reports) {
                // The fixture's Down and Up would each run a frame, so the reports go straight to
                // the feed and all of them are waiting when the first frame runs.
                isDown ? InputFeed::FingerDown(point, source) : InputFeed::FingerUp(point, source);
            }
            RunFrames(4);
            EXPECT_EQ(std::exchange(clicked, ""), one.clicks) << "from " << source << ", " << one.reports.size();
        }
    }
}

TEST_F(EventSystemTest, LockedButtonStillBlocksButIsNotPressable) {
    // The event system is switched off last because nothing here switches it on again; the other
    // locks vanish with their canvas.
    const std::function<void()> locks[] = {
        [&] { Get<Button>("B").SetInteractable(false); },
        [&] { Get<Button>("B").SetEnabled(false); },
        [&] { canvas->GetComponent<CanvasGroup>()->interactable = false; },
        [&] { events->SetEnabled(false); },
    };
    for (const auto& lock : locks) {
        ShowButton();
        // Shows that the empty list further down comes from the lock.
        ASSERT_EQ(events->Pressables().size(), 1u);
        lock();
        Tap({});
        EXPECT_TRUE(events->IsPointerOverUi(0));
        EXPECT_TRUE(events->Pressables().empty());
        EXPECT_EQ(clicks, 0);
        Destroy(canvas);
    }
}

TEST_F(EventSystemTest, WhatLiesInFrontDecidesWhoIsTouched) {
    const std::string dim = R"({"extends": "templates/ui/common/Dim")";
    // The flag says whether the button is still reached. A nested canvas takes touches only with a
    // raycaster of its own, so order 1 without one lets them through. The last cover is clipped to
    // its mask, x from 250 to 350, and so misses the middle.
    const std::pair<std::string, bool> covers[] = {
        {dim + "}", false},
        {dim + R"(, "CanvasGroup": {"alpha": 0}})", false},
        {dim + R"(, "CanvasGroup": {"blocksRaycasts": false}})", true},
        {dim + R"(, "Image": {"raycastTarget": false}})", true},
        {dim + R"(, "scale": 0})", true},
        {dim + R"(, "Canvas": {"sortingOrder": 1}})", true},
        {dim + R"(, "Canvas": {"sortingOrder": 1}, "GraphicRaycaster": {}})", false},
        {dim + R"(, "Canvas": {"sortingOrder": -1}, "GraphicRaycaster": {}})", true},
        {R"({"rect": {"position": [300, 0]}, "RectMask": {}, "children": [)" + dim + R"(, "rect": {"margin": -900}}]})",
         true},
    };
    for (const auto& [cover, isReached] : covers) {
        ShowButton("," + cover);
        EXPECT_EQ(events->PressPoint(Get<Button>("B")).has_value(), isReached) << cover;
        Tap({});
        EXPECT_EQ(std::exchange(clicks, 0), isReached ? 1 : 0) << cover;
        Destroy(canvas);
    }
}

TEST_F(EventSystemTest, SelectionNeverGoesStaleAndTheReleaseFrameIsStillOverTheUi) {
    ShowButton();
    Tap({});
    EXPECT_EQ(events->Selected().Get(), Get("B").sceneObject);
    Down({0, 400});
    EXPECT_FALSE(events->Selected());
    EXPECT_FALSE(events->IsPointerOverUi(0));
    Up({0, 400});

    // The click destroys the canvas it came from. For the rest of that frame the pointer must
    // still count as over the UI, so that game code does not take the same touch for its own,
    // while the selection is empty at once.
    Get<Button>("B").OnClick.Add(canvas.Get(), [this] { Destroy(canvas); });
    Tap({});
    EXPECT_TRUE(events->IsPointerOverUi(0));
    EXPECT_FALSE(events->Selected());
    RunFrames();
    EXPECT_FALSE(events->IsPointerOverUi(0));
}

TEST_F(EventSystemTest, SwitchingOffEndsThePressWithoutAClickExceptOnAnAlwaysOnCanvas) {
    ShowButton();
    Down({});
    events->SetEnabled(false);
    // The finger is still held during this frame, so the release after it belongs to a press that
    // has already ended.
    RunFrames();
    events->SetEnabled(true);
    Up({});
    EXPECT_EQ(clicks, 0);

    events->SetEnabled(false);
    canvas->GetComponent<GraphicRaycaster>()->isAlwaysOn = true;
    Tap({});
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, NoticesComeInOrderAndADragTakesThePressFromAButton) {
    Show(R"({"name": "Area", "rect": {"size": 600}, "EventTrigger": {},
             "children": [{"name": "B", "rect": {}, "Button": {}}]})");
    std::string heard;
    for (const EventTriggerType type : EnumValues<EventTriggerType>()) {
        Get<EventTrigger>("Area").On(type).Add(canvas.Get(), [&, type](const PointerEventData& pointer) {
            // A star marks a notice that came while something was selected.
            heard += EnumName(type) + (pointer.selectedObject ? "* " : " ");
        });
    }
    Get<Button>("Area/B").OnClick.Add(canvas.Get(), [&] { heard += "Button "; });

    Down({200, 0});
    // Three pixels are too short for a drag, so this still ends as a click.
    Move({203, 0});
    Up({203, 0});
    EXPECT_EQ(std::exchange(heard, ""), "PointerEnter PointerDown PointerUp PointerClick PointerExit ");

    // The button, 100 wide, takes this press and the selection, so the area hears no PointerDown.
    // Moving 30 starts a drag, and no click follows although the release is still within the 50
    // the button reaches to that side.
    Down({});
    Move({30, 0});
    Up({30, 0});
    EXPECT_EQ(heard, "PointerEnter BeginDrag* Drag* EndDrag* PointerExit* ");
}

}  // namespace
}  // namespace Inkvale
