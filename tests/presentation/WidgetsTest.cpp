/*
 * Exercises the widgets one at a time on a small canvas: progress bar, swipes, input field, list
 * and scroll helpers, crossfading images and announcer. Most tests spawn the widget from a JSON
 * snippet, drive it through its own methods or through simulated fingers and keys, let time run a
 * little longer than the animation, and compare the final state. The fixture is PresentationTest
 * under another name, so there is an event system but no running game.
 */
#include "engine/input/InputFeed.h"
#include "engine/text/UiText.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/layout/LayoutElement.h"
#include "presentation/PresentationTest.h"
#include "presentation/scrolling/RubberScrollHelper.h"
#include "presentation/scrolling/ScrollElementsMoveUtility.h"
#include "presentation/widgets/BlendImage.h"
#include "presentation/widgets/CommonAnnouncer.h"
#include "presentation/widgets/PointerHandler.h"
#include "presentation/widgets/UiProgressBar.h"
#include "presentation/widgets/UserInputField.h"

namespace Inkvale {

namespace {

using WidgetsTest = PresentationTest;

// Builds an animation in code for the helpers that take one as an argument. The end value is made
// from 1 in whatever type the animation uses, so the same function serves factors and vectors.
template <class Animation>
Animation Lasting(float seconds) {
    Animation animation;
    animation.duration = seconds;
    animation.endValue = decltype(animation.endValue)(1.0f);
    return animation;
}

TEST_F(WidgetsTest, TheProgressBarDividesByItsTopBound) {
    // The path "." names the object itself, so the fill is read from the Image beside the bar.
    const auto bar = SpawnUi(R"({"rect": {}, "Image": {}, "UiProgressBar": {"fillAreaImage": ".",
        "progressBarFillAnimation": {"duration": 0.2}}})")
                         ->GetComponentInChildren<UiProgressBar>();
    // The value is held within the bounds, the bottom is taken off and the rest is divided by the
    // top: 5 in 0 to 10 gives 0.5, 99 in 2 to 10 gives (10 - 2) / 10 = 0.8, and -1 gives (2 - 2) /
    // 10 = 0. Bounds of 0 and 0 give 0, not a division by zero.
    for (const auto [bottom, top, value, fill] :
         {std::array{0.0f, 10.0f, 5.0f, 0.5f}, {2, 10, 99, 0.8f}, {2, 10, -1, 0}, {0, 0, 5, 0}}) {
        bar->SetBounds(bottom, top);
        bar->UpdateProgress(0, value);
        RunSeconds(0.3);
        EXPECT_FLOAT_EQ(bar->GetComponent<Image>()->fillAmount, fill);
    }
}

TEST_F(WidgetsTest, ADragSwipesOnceAndOnlyWhenItIsLongEnough) {
    const auto handler =
        SpawnUi(R"({"rect": {"anchor": "Fill"}, "PointerHandler": {}})")->GetComponentInChildren<PointerHandler>();
    int swipes = 0;
    handler->OnLeftSwipe.Add(handler.Get(), [&] { ++swipes; });
    InputFeed::FingerDown({530, 400}, 0);
    RunFrames();
    // From the start at 530, 385 units to the left are too few and 405 are enough. Moving on to 5
    // in the same drag adds no second swipe.
    for (const auto [x, expected] : {std::array{500, 0}, {145, 0}, {125, 1}, {5, 1}}) {
        InputFeed::FingerMove({x, 400}, 0);
        RunFrames();
        EXPECT_EQ(swipes, expected) << x;
    }
}

TEST_F(WidgetsTest, OnlyAnEmptySubmissionIsRefusedAndUndoneAndBlanksPassAsTheyStand) {
    const Ref<Transform> ui =
        SpawnUi(R"({"rect": {}, "UserInputField": {"inputField": "InputField", "errorMessageText": "Error"},
        "children": [{"extends": "templates/ui/common/InputField"}, {"name": "Error", "rect": {}, "UiText": {}}]})");
    const auto field = ui->GetComponentInChildren<UserInputField>();
    const auto error = field->transform->Find("Error")->GetComponent<UiText>();
    std::vector<std::string> submitted;
    field->OnInputSubmited.Add(field.Get(), [&](const std::string& text) { submitted.push_back(text); });
    field->Initialize();
    // A refusal is undone, and the next text that passes clears its line.
    for (const auto& [text, isRefused] :
         {std::pair{"", true}, {"   ", false}, {"", true}, {" Wren ", false}, {"Wren", false}}) {
        SCOPED_TRACE(text);
        submitted.clear();
        // Gives the field a known text, which a refusal has to bring back.
        field->SetText("Robin");
        // The press puts the field into editing, as a player would, before the text is submitted.
        ASSERT_TRUE(Press("InputField"));
        field->SetSubmitText(text);
        EXPECT_EQ(error->Text(), isRefused ? "Field couldn't be empty!" : "");
        if (isRefused) {
            EXPECT_TRUE(submitted.empty());
            EXPECT_EQ(ui->GetComponentInChildren<InputField>()->Text(), "Robin");
        } else {
            EXPECT_THAT(submitted, testing::ElementsAre(text));
        }
    }
}

TEST_F(WidgetsTest, TheFieldSubmitsWhatItShowsWhenLeftOnceHoweverItIsLeft) {
    const Ref<Transform> ui = SpawnUi(R"({"rect": {}, "UserInputField": {"inputField": "InputField",
        "errorMessageText": "Error", "submitButton": "Submit"}, "children": [
        {"extends": "templates/ui/common/InputField"}, {"name": "Error", "rect": {}, "UiText": {}},
        {"name": "Submit", "extends": "templates/ui/common/TextButton", "with": {"text": "OK"}, "position": [0, -400]}]})");
    const auto field = ui->GetComponentInChildren<UserInputField>();
    const auto input = ui->GetComponentInChildren<InputField>();
    const auto error = field->transform->Find("Error")->GetComponent<UiText>();
    std::vector<std::string> submitted;
    field->OnInputSubmited.Add(events.Get(), [&](const std::string& text) { submitted.push_back(text); });
    field->SetText("Robin");
    field->Initialize();
    // Replaces the text as a user would: focus by a press, select with Control and A, delete,
    // type. The frames between let each step be handled before the next one. An ASSERT in here
    // leaves only the lambda, not the test.
    const auto retype = [&](std::string_view text) {
        ASSERT_TRUE(Press("InputField"));
        InputFeed::KeyDown(KeyCode::LeftControl);
        InputFeed::KeyDown(KeyCode::A);
        RunFrames();
        InputFeed::KeyUp(KeyCode::A);
        InputFeed::KeyUp(KeyCode::LeftControl);
        InputFeed::KeyDown(KeyCode::Backspace);
        RunFrames();
        InputFeed::KeyUp(KeyCode::Backspace);
        InputFeed::Text(text);
        RunFrames();
    };
    // This corner is clear of the field and the button, so the tap does no more than take the
    // focus away.
    const auto pressElsewhere = [] { Tap({5, 5}); };

    // The press on the button takes the focus, which submits; its click finds nothing new.
    retype("Wren");
    ASSERT_TRUE(Press("Submit"));
    EXPECT_THAT(submitted, testing::ElementsAre("Wren"));
    // The text is unchanged since it was last submitted, so a further press adds nothing.
    ASSERT_TRUE(Press("Submit"));
    EXPECT_THAT(submitted, testing::ElementsAre("Wren"));

    // Left empty, it is refused as an empty submit is, and shows again what it held.
    retype("");
    pressElsewhere();
    EXPECT_THAT(submitted, testing::ElementsAre("Wren"));
    EXPECT_EQ(error->Text(), "Field couldn't be empty!");
    // The text brought back is the last one submitted, "Wren", and no longer the "Robin" from the
    // beginning.
    EXPECT_EQ(input->Text(), "Wren");

    retype("Ada");
    // Return submits at once. The tap that follows must not hand in the same text a second time.
    InputFeed::KeyDown(KeyCode::Return);
    RunFrames();
    InputFeed::KeyUp(KeyCode::Return);
    pressElsewhere();
    EXPECT_THAT(submitted, testing::ElementsAre("Wren", "Ada"));
    EXPECT_EQ(error->Text(), "");

    // Its screen closing deinitialises it while it is being edited: its listeners hear that text, and then no more.
    retype("Quill");
    // Ends the editing from code, with neither a key nor a tap: the pending text goes out and the
    // focus is given up.
    field->Deinitialize();
    EXPECT_THAT(submitted, testing::ElementsAre("Wren", "Ada", "Quill"));
    EXPECT_FALSE(input->IsFocused());
    // Destroying a field that has been deinitialised must not submit again, so the count stays at
    // 3.
    Destroy(ui->sceneObject);
    RunFrames();
    EXPECT_EQ(submitted.size(), 3u);
}

TEST_F(WidgetsTest, AListElementFliesToItsNewPlaceInEitherDirection) {
    std::string rows;
    for (const char* name : {"A", "B", "C", "D"}) {
        // Doubled braces are how fmt writes a literal brace. The rows are 100 high, so a changed
        // index is also a clearly changed position.
        rows += fmt::format(R"({}{{"name": "{}", "rect": {{}}, "LayoutElement": {{"preferredHeight": 100}}}})",
                            rows.empty() ? "" : ",", name);
    }
    const Ref<Transform> list =
        SpawnUi(R"({"name": "List", "rect": {}, "VerticalLayoutGroup": {}, "children": [)" + rows + "]}")->Find("List");
    ScrollElementsMoveUtility utility(Lasting<VectorAnimation>(0.3f), Lasting<FactorAnimation>(0.3f));

    // Starting from ABCD, D to index 1 gives ADBC and A to index 2 gives DBAC. C is already at
    // index 3, so nothing moves, yet the completion callback still has to come.
    for (const auto& [name, index, expected] : {std::tuple{"D", 1, "ADBC"}, {"A", 2, "DBAC"}, {"C", 3, "DBAC"}}) {
        const Ref<Transform> row = list->Find(name);
        // Starts as the old position, so a moved row whose first callback never ran would fail the
        // distance check below.
        Vector3 landing = row->LocalPosition();
        bool isDone = false;
        utility.MoveLayoutElement(
            list, row->GetComponent<LayoutElement>(), index, [&] { landing = row->LocalPosition(); },
            [&] { isDone = true; });
        RunSeconds(0.5);

        std::string order;
        for (const Transform* child : list->Children()) order += child->Name();
        EXPECT_EQ(order, expected);
        EXPECT_TRUE(isDone);
        // The position recorded by the callback has to match where the layout finally holds the
        // row, or it would jump on landing.
        EXPECT_NEAR(glm::distance(landing, row->LocalPosition()), 0, 0.5f) << name;
    }
}

TEST_F(WidgetsTest, TheScrollHelperReachesBothEndsAndHoldsTheViewMeanwhile) {
    const Ref<Transform> ui =
        SpawnUi(R"({"rect": {"anchor": "Fill"}, "RubberScrollRect": {"content": "Content", "horizontal": false},
        "children": [{"name": "Content", "rect": {"size": [500, 5000]}}]})");
    const auto view = ui->GetComponentInChildren<RubberScrollRect>();
    RubberScrollHelper helper(view, ui->GetComponent<Canvas>(), nullptr);
    auto animation = Lasting<VectorAnimation>(0.5f);

    // The view goes to the starting position at once, before any frame has run. A normalized y of
    // 1 is the top and 0 the bottom.
    helper.Scroll(helper.ScrollTopPosition(), helper.ScrollBottomPosition(), animation, &helper);
    EXPECT_NEAR(view->NormalizedPosition().y, 1, 0.001f);
    // The view is disabled during the flight, so a drag cannot pull against the animation, and it
    // has to be enabled again at the end.
    EXPECT_FALSE(view->IsEnabled());
    RunSeconds(0.6);
    EXPECT_NEAR(view->NormalizedPosition().y, 0, 0.001f);
    EXPECT_TRUE(view->IsEnabled());
}

TEST_F(WidgetsTest, AFrameOfNoTimeDuringADragKeepsTheFlicksVelocity) {
    const Ref<Transform> ui =
        SpawnUi(R"({"rect": {"anchor": "Fill"}, "RubberScrollRect": {"content": "Content", "horizontal": false},
        "children": [{"name": "Content", "rect": {"size": [500, 5000]}}]})");
    const auto view = ui->GetComponentInChildren<RubberScrollRect>();
    InputFeed::FingerDown({270, 800}, 0);
    RunFrames();
    // Six steps of 40 take the finger from 800 to 560, one step a frame, which builds up the
    // velocity.
    for (int step = 1; step <= 6; ++step) {
        InputFeed::FingerMove({270, 800.0f - 40 * step}, 0);
        RunFrames();
    }
    const Vector2 flick = view->velocity;
    // A frame of zero length: a velocity worked out as distance over time would divide by zero
    // here, so the old one has to stand.
    RunFrames(1, 0.0);
    EXPECT_EQ(view->velocity, flick);
    // Lifts the finger where the last step left it, so the release itself adds no movement.
    InputFeed::FingerUp({270, 560}, 0);
    RunFrames();
    EXPECT_TRUE(std::isfinite(view->velocity.y));
    EXPECT_GT(std::abs(view->velocity.y), 1);
    const float released = view->content->AnchoredPosition().y;
    RunSeconds(0.3);
    // The content goes on moving with no finger down, which shows that the velocity was put to
    // use.
    EXPECT_NE(view->content->AnchoredPosition().y, released);
}

TEST_F(WidgetsTest, BlendImagesFadeApartFromEachOther) {
    // The snippet closes the object that the caller opens, so it can follow either name. Both
    // images refer to the same material, and fading one must not carry the other along.
    const std::string image = R"("rect": {}, "BlendImage": {"material": "materials/Crossfade"}})";
    const auto images =
        SpawnUi(R"({"name": "A", )" + image + R"(, {"name": "B", )" + image)->GetComponentsInChildren<BlendImage>();
    for (BlendImage* each : images) {
        each->CreateTextureComponent(Lasting<FactorAnimation>(1));
        // Puts the factor at 1 at once, without the fade.
        each->TextureComponent()->BlendToSecond(true);
    }
    images[0]->TextureComponent()->BlendToFirst();
    RunSeconds(0.5);
    // Half of a fade of one second from 1 down to 0 leaves about 0.5, while the other image stays
    // at exactly 1.
    EXPECT_NEAR(images[0]->TextureComponent()->BlendFactor(), 0.5f, 0.05f);
    EXPECT_EQ(images[1]->TextureComponent()->BlendFactor(), 1);
}

TEST_F(WidgetsTest, ANewAnnouncementReplacesTheRunningOne) {
    const auto announcer = SpawnUi(R"({"rect": {}, "CanvasGroup": {"alpha": 0}, "CommonAnnouncer": {"canvasGroup": ".",
        "data": {"moveAnimation": {"duration": 1}}}})")
                               ->GetComponentInChildren<CommonAnnouncer>();
    announcer->PlayLocal({}, {0, 100, 0});
    RunSeconds(0.5);
    // Comes halfway through the first announcement. The second argument is an offset from the
    // first one: (50, 0, 0) and (0, 10, 0) end at (50, 10, 0), with nothing left of the earlier
    // climb to 100.
    announcer->PlayLocal({50, 0, 0}, {0, 10, 0});
    EXPECT_EQ(announcer->GetComponent<CanvasGroup>()->alpha, 1);
    // Outlasts the second animation of one second, counted from its own start. A first tween still
    // at work would show in the position.
    RunSeconds(1.1);
    EXPECT_EQ(announcer->transform->LocalPosition(), Vector3(50, 10, 0));
    EXPECT_FALSE(announcer->IsTweenActive());
}

}  // namespace

}  // namespace Inkvale
