/*
 * Drives scroll lists, toggles, sliders, joysticks and input fields with simulated input on a test
 * canvas. Each test builds its controls from JSON, mostly on the shared templates, feeds presses,
 * moves or keys, runs frames where the effect needs them, and compares values, rectangles or the
 * notices heard. The input field has a fixture of its own, which records every submitted text so
 * that a missing or doubled submission is seen.
 */
#include <functional>

#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/text/UiText.h"
#include "engine/ui/UiTest.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/Joystick.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/controls/Scrollbar.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"

namespace Inkvale {
namespace {

class ScrollRectTest : public UiTest {
protected:
    /// 3000 units of content in a viewport of 1000.
    void ShowList(std::string_view changes = "") {
        // The changes are spliced in as raw JSON after the "set" member, so they have to begin
        // with a comma.
        Show(R"({"name": "List", "extends": "templates/ui/common/ScrollList", "with": {"size": 1000, "padding": 0},
                 "set": {"Content": {"children": [{"name": "Row", "rect": {"size": 3000}}]}})" +
             std::string(changes) + "}");
        list = &Get<ScrollRect>("List");
    }

    float Scrolled() const { return list->content->AnchoredPosition().y; }

    static void Flick(float step) {
        // Eight equal steps move the finger 8 × step in all, and it lifts where the last step
        // ended.
        Down({});
        for (int i = 1; i <= 8; ++i) Move({0, step * i});
        Up({0, step * 8});
    }

    Ref<ScrollRect> list;
};

TEST_F(ScrollRectTest, EdgeStretchesByTheRubberFactorAndSpringsBackWhilePaused) {
    ShowList(R"(, "ScrollRect": {"elasticRubberFactor": 0.1})");
    Time::SetScale(0);
    Down({});
    Move({0, -100});
    // The list is at its top, so the whole pull is overstretch: 100 × 0.1 / 1000 = 0.01, and (1 -
    // 1 / 1.01) × 1000 = 9.9.
    EXPECT_NEAR(Scrolled(), -9.9f, 0.05f);
    Up({0, -100});
    // The time scale is still 0, so the spring cannot depend on scaled time.
    RunSeconds(1);
    EXPECT_NEAR(Scrolled(), 0, 0.05f);

    int notices = 0;
    // Added after the list has come to rest, so a notice here would mean that it still reports
    // changes without moving.
    list->OnValueChanged.Add(canvas.Get(), [&] { ++notices; });
    RunSeconds(1);
    EXPECT_EQ(notices, 0);
}

TEST_F(ScrollRectTest, FlickGlidesOnlyWithInertiaAndClampedContentNeverLeavesTheView) {
    ShowList(R"(, "ScrollRect": {"inertia": false, "movementType": "Clamped"})");
    Flick(50);
    RunSeconds(1);
    // 8 × 50 = 400, exactly the drag itself, with no glide after it.
    EXPECT_NEAR(Scrolled(), 400, 0.1f);

    list->inertia = true;
    Flick(60);
    for (int frame = 0; frame < 600; ++frame) {
        RunFrames();
        // 3000 units in a view of 1000 leave 2000 to scroll. The limit is checked in every frame,
        // since a brief overshoot would be gone by the end.
        ASSERT_LE(Scrolled(), 2000.1f);
    }
    // 0 is the bottom end of the list.
    EXPECT_NEAR(list->NormalizedPosition().y, 0, 0.05f);
    EXPECT_EQ(list->velocity, Vector2());
}

TEST_F(ScrollRectTest, WheelCodeAndScrollbarAllMoveTheContent) {
    ShowList(R"(, "ScrollRect": {"verticalScrollbar": "Bar", "verticalScrollbarSpacing": 10,
                                 "verticalScrollbarVisibility": "AutoHideAndExpandViewport"},
                "children": [{"name": "Bar", "rect": {"anchor": "RightEdge", "size": 40, "margin": 0},
                              "Scrollbar": {"direction": "BottomToTop", "handle": "Handle"},
                              "children": [{"name": "Handle", "rect": {"anchor": "Fill"}}]}])");
    // The bar takes 40 and its spacing 10 of the 1000.
    EXPECT_EQ(RectOf("List/Viewport").width, 950);

    InputFeed::Hover({500, 500});
    InputFeed::Wheel({0, -1});
    RunFrames();
    EXPECT_NEAR(Scrolled(), 140, 0.1f);

    list->SetVerticalNormalizedPosition(0.5f);
    RunFrames();
    EXPECT_NEAR(Scrolled(), 1000, 0.1f);
    // A third of the content is in view, so the handle is a third of the 1000 long bar. Centred,
    // it spans ±166.7, which rounds to -167 and a height of 334.
    EXPECT_EQ(RectOf("List/Bar/Handle"), (Rect{460, -167, 40, 334}));

    // The press lands within the handle. The drag of 590 is more than the 333 left below it, so
    // the content stops at its end.
    Down({480, 100});
    Move({480, -490});
    Up({480, -490});
    EXPECT_NEAR(Scrolled(), 2000, 0.1f);

    // Content shorter than the view needs no scrolling: the offset returns to 0, the bar hides and
    // the viewport gets its 50 units back.
    Get("List/Viewport/Content/Row").SetSize(Vector2(200));
    RunSeconds(2);
    EXPECT_NEAR(Scrolled(), 0, 0.1f);
    EXPECT_FALSE(Get("List/Bar").sceneObject->IsActiveSelf());
    EXPECT_EQ(RectOf("List/Viewport").width, 1000);
}

using ControlsTest = UiTest;

TEST_F(ControlsTest, OneToggleOfAGroupStaysOn) {
    Show(R"({"name": "Tabs", "rect": {}, "ToggleGroup": {}},
            {"name": "A", "extends": "templates/ui/common/Toggle", "Toggle": {"group": "Tabs", "isOn": true}},
            {"name": "B", "extends": "templates/ui/common/Toggle", "Toggle": {"group": "Tabs"}, "position": [300, 0]})");
    std::string heard;
    for (const char* name : {"A", "B"}) {
        // The name is captured by value because the loop variable is gone by the time the toggle
        // is tapped.
        Get<Toggle>(name).OnValueChanged.Add(canvas.Get(),
                                             [&, name](bool isOn) { (heard += name) += isOn ? "+" : "-"; });
    }
    Tap({300, 0});
    Tap({300, 0});
    // The old toggle reports before the new one. The second tap on B adds nothing, because the
    // group does not let its only active toggle go off.
    EXPECT_EQ(heard, "A-B+");
    EXPECT_TRUE(Get("B/Body/On").sceneObject->IsActiveSelf());
    EXPECT_FALSE(Get("A/Body/On").sceneObject->IsActiveSelf());
}

TEST_F(ControlsTest, SliderFollowsTheFingerWithinItsRange) {
    Show(R"({"extends": "templates/ui/common/Slider", "with": {"size": [500, 130]},
             "Slider": {"maxValue": 10, "wholeNumbers": true}})");
    Down({-85, 0});
    EXPECT_EQ(Get<Slider>("Slider").Value(), 3);
    // The handle snaps to the whole value instead of staying under the finger at -85. Value 3 at
    // -80 fits 40 units per step, with 5 in the middle.
    EXPECT_EQ(RectOf("Slider/Travel/Handle").Center().x, -80);
    // Far beyond the end, and off the slider vertically too, the drag still counts and the value
    // stops at its maximum.
    Move({450, 300});
    EXPECT_EQ(Get<Slider>("Slider").Value(), 10);
}

TEST_F(ControlsTest, JoystickTiltsUpToItsRimAndAlwaysReleases) {
    Show(R"({"extends": "templates/ui/common/Joystick", "with": {"isFloating": true}})");
    Joystick& stick = Get<Joystick>("Joystick");
    // Counts presses minus releases, so a release that is missed or sent twice leaves it off 0.
    int held = 0;
    stick.OnPressed.Add(canvas.Get(), [&] { ++held; });
    stick.OnReleased.Add(canvas.Get(), [&] { --held; });

    Down({100, 100});
    EXPECT_EQ(held, 1);
    // The stick floats to where it was pressed, so this is a tilt of 85 units from there. Half
    // deflection at 85 puts the rim at 170.
    Move({185, 100});
    EXPECT_NEAR(glm::distance(stick.Direction(), {0.5f, 0.0f}), 0, 0.01f);
    // 550 units down is far past the rim, so the direction keeps length 1.
    Move({100, -450});
    EXPECT_NEAR(glm::distance(stick.Direction(), {0.0f, -1.0f}), 0, 0.01f);

    // Deactivating it in the middle of a press has to release it. The finger lifting afterwards
    // must not release it again.
    stick.sceneObject->SetActive(false);
    Up({});
    EXPECT_EQ(held, 0);
    EXPECT_EQ(stick.Direction(), Vector2());
}

TEST_F(ControlsTest, InputFieldEditsWholeCharactersAndSubmitsOnReturn) {
    Show(R"({"name": "Field", "extends": "templates/ui/common/InputField", "with": {"limit": 5}})");
    InputField& field = Get<InputField>("Field");
    std::vector<std::string> submitted;
    field.OnSubmitted.Add(canvas.Get(), [&](const std::string& text) { submitted.push_back(text); });
    const auto type = [](std::string_view text) {
        InputFeed::Text(text);
        RunFrames();
    };
    const auto hit = [](KeyCode key) {
        InputFeed::KeyDown(key);
        InputFeed::KeyUp(key);
        RunFrames(2);
    };

    Tap({});
    // The newline is dropped, which leaves "añé". The caret then moves before the é, and Backspace
    // takes the whole two-byte ñ.
    type("añ\né");
    hit(KeyCode::LeftArrow);
    hit(KeyCode::Backspace);
    // "aé" leaves room for three characters under the limit of 5, so only the first three go in.
    // They look like a tag but are shown as typed.
    type("<b>toolong");
    hit(KeyCode::Return);
    EXPECT_EQ(submitted, std::vector<std::string>{"a<b>é"});
    EXPECT_EQ(field.label->ShownText(), "a<b>é");
    EXPECT_FALSE(Input::TextInputActive());

    // A tap right of the text puts the caret at its end, so Backspace deletes the é.
    Tap({300, 0});
    hit(KeyCode::Backspace);
    EXPECT_EQ(field.Text(), "a<b>");
    // Escape brings back the text from before this edit.
    hit(KeyCode::Escape);
    EXPECT_EQ(field.Text(), "a<b>é");

    Tap({});
    // Destroying the canvas while the field has the focus must end text input too, and no second
    // submission is heard.
    Destroy(canvas);
    EXPECT_FALSE(Input::TextInputActive());
    EXPECT_EQ(submitted.size(), 1u);
}

/// A field of five characters at most, in the middle of the canvas, that notes what it submits.
class InputFieldTest : public UiTest {
protected:
    InputFieldTest() {
        Show(R"({"name": "Field", "extends": "templates/ui/common/InputField", "with": {"limit": 5}})");
        field = &Get<InputField>("Field");
        field->OnSubmitted.Add(events.Get(), [this](const std::string& text) { submitted.push_back(text); });
    }

    // This and the helpers below are static, so the lambdas without captures in the case tables
    // can call them.
    static void Type(std::string_view text) {
        InputFeed::Text(text);
        RunFrames();
    }
    static void Hit(KeyCode key) {
        InputFeed::KeyDown(key);
        InputFeed::KeyUp(key);
        RunFrames(2);
    }
    // Reports the modifiers along with the key alone, with no press of their own.
    static void Hit(KeyCode key, KeyModifiers held) {
        InputFeed::KeyDown(key, held);
        InputFeed::KeyUp(key);
        RunFrames(2);
    }
    // Ctrl goes down, A is hit and Ctrl is let go in separate frames, as in a slow chord.
    static void SelectAll() {
        InputFeed::KeyDown(KeyCode::LeftControl);
        RunFrames();
        Hit(KeyCode::A);
        InputFeed::KeyUp(KeyCode::LeftControl);
        RunFrames();
    }
    /// Taps it, and so gives it the focus.
    static void Focus() { Tap({}); }

    Ref<InputField> field;
    std::vector<std::string> submitted;
};

TEST_F(InputFieldTest, EveryWayOfLeavingButEscapeSubmitsWhatItShowsOnce) {
    struct Case {
        const char* way;
        std::function<void(InputField&)> leave;
        std::vector<std::string> submitted;
        // The text that the field holds after it has been left.
        const char* left;
    };
    const std::vector<Case> cases{
        {"Return", [](InputField&) { Hit(KeyCode::Return); }, {"Wren"}, "Wren"},
        {"Return, then a press elsewhere",
         [](InputField&) {
             Hit(KeyCode::Return);
             Tap({0, 300});
         },
         {"Wren"},
         "Wren"},
        {"a press elsewhere, then Return",
         [](InputField&) {
             Tap({0, 300});
             Hit(KeyCode::Return);
         },
         {"Wren"},
         "Wren"},
        {"hidden", [](InputField& left) { left.sceneObject->SetActive(false); }, {"Wren"}, "Wren"},
        {"made not interactable", [](InputField& left) { left.SetInteractable(false); }, {"Wren"}, "Wren"},
        {"left by code, twice",
         [](InputField& left) {
             left.Leave();
             left.Leave();
         },
         {"Wren"},
         "Wren"},
        {"Escape, then a press elsewhere",
         [](InputField&) {
             Hit(KeyCode::Escape);
             Tap({0, 300});
         },
         {},
         "Ada"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.way);
        // Earlier cases leave the field hidden or not interactable, so both are put right before
        // it is focused again.
        field->sceneObject->SetActive(true);
        field->SetInteractable(true);
        field->SetText("Ada");
        // Cleared before the focus is given, so only what this case submits is compared.
        submitted.clear();
        Focus();
        ASSERT_TRUE(field->IsFocused());
        SelectAll();
        Type("Wren");
        c.leave(*field);
        // One more frame, so that a late or second submission would be counted as well.
        RunFrames();
        EXPECT_EQ(submitted, c.submitted);
        EXPECT_EQ(field->Text(), c.left);
        EXPECT_FALSE(field->IsFocused());
        EXPECT_FALSE(Input::TextInputActive());
    }
}

TEST_F(InputFieldTest, WhatIsTypedOrDeletedReplacesTheWholeTextSelected) {
    using Step = std::function<void()>;
    const Step selectAll = SelectAll;
    // All of a chord within one poll of the window, as a quick hand or a scripted key does it.
    const Step quickSelectAll = [] {
        InputFeed::KeyDown(KeyCode::LeftControl);
        InputFeed::KeyDown(KeyCode::A);
        InputFeed::KeyUp(KeyCode::A);
        InputFeed::KeyUp(KeyCode::LeftControl);
        RunFrames(2);
    };
    // A window says which modifiers were down with each key, also where it never reported their own press.
    const Step reportedSelectAll = [] { Hit(KeyCode::A, {.control = true}); };
    // Ctrl goes down and up before A within the same poll. Ctrl was down during this frame, but
    // the order of events decides, so A must not select.
    const Step controlThenA = [] {
        InputFeed::KeyDown(KeyCode::LeftControl);
        InputFeed::KeyUp(KeyCode::LeftControl);
        Hit(KeyCode::A);
    };
    // Makes a step for the tables below. The captured pointer stays valid because the texts are
    // literals.
    const auto type = [](const char* text) -> Step { return [text] { Type(text); }; };
    const auto hit = [](KeyCode key) -> Step { return [key] { Hit(key); }; };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        const char* text;
        // First and end position in characters; when both are equal it is just the caret.
        std::pair<std::size_t, std::size_t> selection;
    };
    // In the cases with a plain A, End and Backspace first leave "Robi". If the key selected
    // everything, the "a" typed next would replace it all, instead of giving "Robia". In the Right
    // case, Home moves the caret to 0 first, so ending at 5 shows that the arrow goes to the end
    // of the selection.
    const std::vector<Case> cases{
        {"selected only", {selectAll}, "Robin", {0, 5}},
        {"typed over", {selectAll, type("Wren")}, "Wren", {4, 4}},
        // The selection makes room under the limit.
        {"typed over past the limit", {selectAll, type("Quiverlily")}, "Quive", {5, 5}},
        {"Backspace", {selectAll, hit(KeyCode::Backspace)}, "", {0, 0}},
        {"Delete, then typing", {selectAll, hit(KeyCode::Delete), type("Ada")}, "Ada", {3, 3}},
        {"Left puts the caret before it", {selectAll, hit(KeyCode::LeftArrow), hit(KeyCode::Delete)}, "obin", {0, 0}},
        {"Right puts the caret after it", {hit(KeyCode::Home), selectAll, hit(KeyCode::RightArrow)}, "Robin", {5, 5}},
        // At the start of the text, where Backspace deletes nothing.
        {"a tap in the field drops it",
         {selectAll,
          [] {
              // Left of the first letter, so the caret lands at 0.
              Tap({-330, 0});
          },
          hit(KeyCode::Backspace)},
         "Robin",
         {0, 0}},
        {"an A without Ctrl is a letter",
         {hit(KeyCode::End), hit(KeyCode::Backspace), hit(KeyCode::A), type("a")},
         "Robia",
         {5, 5}},
        {"a chord that begins and ends within a frame", {quickSelectAll, type("Wren")}, "Wren", {4, 4}},
        {"an A that the window reports with Ctrl", {reportedSelectAll}, "Robin", {0, 5}},
        {"an A after Ctrl has let go is a letter",
         {hit(KeyCode::End), hit(KeyCode::Backspace), controlThenA, type("a")},
         "Robia",
         {5, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        field->SetText("Robin");
        Focus();
        for (const Step& step : c.steps) step();
        EXPECT_EQ(field->Text(), c.text);
        EXPECT_EQ(field->Selection(), c.selection);
        // Gives up the focus without submitting, so the next case starts afresh.
        Hit(KeyCode::Escape);
    }
}

TEST_F(InputFieldTest, TheSelectionIsDrawnOverTheSelectedTextInPlaceOfTheCaret) {
    field->SetText("Robin");
    Focus();
    const Transform& label = *field->label->transform;
    // Measured in the label's space, the one CaretPosition uses, so the two can be compared
    // directly.
    const auto shownSelection = [&] { return field->selection->RectIn(label); };
    const auto isShown = [](const RectTransform& part) { return part.sceneObject->IsActiveInHierarchy(); };
    EXPECT_FALSE(isShown(*field->selection));

    SelectAll();
    ASSERT_TRUE(isShown(*field->selection));
    EXPECT_FALSE(isShown(*field->caret));
    const Vector2 start = field->label->CaretPosition(0);
    const Vector2 end = field->label->CaretPosition(5);
    // Makes sure the two caret positions are really apart; otherwise a selection without width
    // could pass the checks below.
    EXPECT_GT(end.x - start.x, 100);
    EXPECT_NEAR(shownSelection().Min().x, start.x, 0.5f);
    EXPECT_NEAR(shownSelection().Max().x, end.x, 0.5f);
    EXPECT_LT(shownSelection().Min().y, start.y);
    EXPECT_GT(shownSelection().Max().y, start.y);
    // It stands behind the text.
    EXPECT_LT(field->selection->SiblingIndex(), label.SiblingIndex());

    // A press elsewhere takes the focus away, and the highlight has to go with it.
    Tap({0, 300});
    EXPECT_FALSE(isShown(*field->selection));
}

}  // namespace
}  // namespace Inkvale
