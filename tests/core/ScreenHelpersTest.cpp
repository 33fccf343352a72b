/*
 * Exercises small screen helpers on hand-made scenes, without booting the game: banner lift,
 * settings switch, meter, resize monitor, gradients, text colours, line smoothing and scripted
 * presses. A scene is spawned from JSON, whose component names must be registered first and whose
 * fields point to other objects by name or path. Animations and routines move on when a test runs
 * frames or seconds, so a check placed before such a call sees the starting state.
 */
#include "ads/RegisterAdsTypes.h"
#include "ads/banner/BannerHelper.h"
#include "core/RegisterCoreTypes.h"
#include "core/input/EventSystemController.h"
#include "core/lifecycle/BehaviourLifecycle.h"
#include "core/screen/GraphicsUtility.h"
#include "core/screen/MeterScrollRect.h"
#include "core/screen/ScreenChangesMonitor.h"
#include "core/screen/SettingsScreenButton.h"
#include "core/utils/PressButtonUtility.h"
#include "core/utils/RichTextExtensions.h"
#include "engine/base/Fields.h"
#include "engine/render/Screen.h"
#include "engine/render/lines/LineRenderer.h"
#include "engine/text/UiText.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/events/EventSystem.h"
#include "presentation/lines/CurvedLineRenderer.h"
#include "presentation/lines/LineSmoother.h"
#include "support/EngineTest.h"

namespace Inkvale {

namespace {

using testing::ElementsAre;

// Gives the settings button, which is held by value, a component to live in, so that a spawned
// scene can fill it through the field "toggle".
class SwitchOwner final : public Component {
public:
    void Fields(FieldVisitor& visit) override { visit("toggle", toggle); }

    SettingsScreenButton toggle;
};

class ScreenHelpersTest : public EngineTest, public Object {
protected:
    ScreenHelpersTest() {
        RegisterCoreTypes();
        // The banner's strip and mover.
        RegisterAdsTypes();
        TypeRegistry::Add<SwitchOwner>("SwitchOwner");
        BehaviourLifecycle::Initialize();
    }
};

TEST_F(ScreenHelpersTest, TheBannerMoverUndoesExactlyTheLiftThatItApplied) {
    Screen::SetSize(1080, 1920);
    const Ref<SceneObject> root = Spawn(R"({"rect": {"size": 1000}, "BannerHelper": {"bannerBg": "Strip"}, "children": [
        {"name": "Strip", "rect": {}}, {"name": "Body", "rect": {"anchor": "Fill"}, "BannerMover": {"movable": ["."]}}]})");
    const Ref<BannerHelper> helper = root->GetComponent<BannerHelper>();
    const Ref<RectTransform> body = root->transform->Find("Body").As<RectTransform>();
    helper->OnShowBanner();
    // Switching the body off and on makes its mover meet the shown banner a second time. A lift
    // added twice would give 301.875 instead of 150.9375.
    for (const bool isActive : {false, true}) body->sceneObject->SetActive(isActive);
    EXPECT_NEAR(body->OffsetMin().y, 150.9375f, 0.001f);
    // The body fills its parent, so the lift moves its lower edge alone and the top stays where it
    // was.
    EXPECT_EQ(body->OffsetMax().y, 0.0f);

    Screen::SetSize(1080, 1440);
    // Restarting the helper on the shorter screen gives a banner height above 160, while the body
    // still carries the old lift of 150.9375. Taking off the new height would leave the offset
    // below -9, so the mover has to take back the amount that it added.
    for (const bool isEnabled : {false, true}) helper->SetEnabled(isEnabled);
    ASSERT_GT(BannerHelper::BannerHeight(), 160.0f);
    helper->OnHideBanner();
    EXPECT_NEAR(body->OffsetMin().y, 0.0f, 0.001f);
}

TEST_F(ScreenHelpersTest, ASwitchCallsBackForItsStateAndSlidesOnlyOnAChange) {
    const Ref<SceneObject> root = Spawn(R"({"rect": {}, "Button": {}, "children": [{"name": "Knob", "rect": {}}],
        "SwitchOwner": {"toggle": {"button": ".", "toggleRectTransform": "Knob",
            "toEnableAnimation": {"beginValue": [-40, 0], "endValue": [40, 0], "duration": 0.2},
            "toDisableAnimation": {"beginValue": [40, 0], "endValue": [-40, 0], "duration": 0.2}}}})");
    SettingsScreenButton& toggle = root->GetComponent<SwitchOwner>()->toggle;
    const Ref<Transform> knob = root->transform->Find("Knob");
    // The callback for a state switches to the opposite one, which makes a click a toggle. The
    // state is captured by copy because the loop variable is gone when the click comes.
    for (const bool state : {false, true})
        toggle.AddButtonOnClickCallback([&, state] { toggle.SetEnabled(!state); }, state);
    toggle.Initialize();
    root->GetComponent<Button>()->Click();
    EXPECT_TRUE(toggle.IsEnabledState());
    // The state changes at once, but the knob stands at the start of its slide until a frame runs.
    EXPECT_EQ(knob->LocalPosition().x, -40.0f);
    RunFrames(3);
    EXPECT_THAT(knob->LocalPosition().x, testing::AllOf(testing::Gt(-40.0f), testing::Lt(0.0f)));
    // The switch is on already, so no new slide begins: the knob goes straight to the end value 40
    // rather than back to -40.
    toggle.SetEnabled(true);
    EXPECT_EQ(knob->LocalPosition().x, 40.0f);
}

TEST_F(ScreenHelpersTest, TheMeterSlidesByTheHeightsOfTheItemsAbove) {
    const Ref<SceneObject> root =
        Spawn(R"({"rect": {}, "MeterScrollRect": {"container": ".", "scrollAnimation": {"duration": 0.1}}})");
    const Ref<MeterScrollRect> meter = root->GetComponent<MeterScrollRect>();
    for (const int height : {100, 50, 80})
        meter->Add(Spawn(fmt::format(R"({{"rect": {{"size": {}}}}})", height))->GetComponent<RectTransform>());
    // Three items have the positions 0 to 2, so the request for 3 is ignored and the meter stays
    // at 2.
    for (const int position : {2, 3}) meter->SetCurrentPosition(position);
    RunSeconds(0.2);
    EXPECT_EQ(meter->CurrentPosition(), 2);
    // Above item 2 lie the heights 100 and 50, which makes a shift of 150; its own 80 does not
    // count.
    EXPECT_EQ(root->GetComponent<RectTransform>()->AnchoredPosition(), Vector2(0, 150));
    meter->Deinitialize();
    EXPECT_TRUE(root->transform->Children().empty());
}

TEST_F(ScreenHelpersTest, AResizeIsAnnouncedOnce) {
    std::vector<Vector2> sizes;
    ScreenChangesMonitor::OnResolutionChange.Add(this, [&](Vector2 size) { sizes.push_back(size); });
    // Starting the monitor is no change in itself; otherwise the list would begin with the size
    // from before the resize.
    ScreenChangesMonitor::Initialize();
    Screen::SetSize(720, 1280);
    RunSeconds(2);
    // After this the resize to 540 by 960 must go unheard, so the list keeps its one entry.
    ScreenChangesMonitor::Deinitialize();
    Screen::SetSize(540, 960);
    RunSeconds(1);
    EXPECT_THAT(sizes, ElementsAre(Vector2(720, 1280)));
}

TEST_F(ScreenHelpersTest, AReversedGradientSwapsTheTimesOfItsKeys) {
    const Gradient reversed =
        GraphicsUtility::GetReversedGradient(GraphicsUtility::GetAlphaGradient(Color::White(), 0.25f, 0.25f));
    using Key = Gradient::AlphaKey;
    // The second number of a key is its time. The times run down from 1 to 0.25, so the key that
    // stands first now lies at the end of the gradient.
    EXPECT_THAT(reversed.alphaKeys, ElementsAre(Key{0, 1}, Key{1, 0.97f}, Key{1, 0.5f}, Key{0, 0.25f}));
}

TEST_F(ScreenHelpersTest, AnUnderlayColourStaysWithItsOwnTextAndTheOutlineFollowsOnRequest) {
    const Color red(1, 0, 0, 1);
    const Ref<UiText> first = Spawn(R"({"rect": {}, "UiText": {"text": "1"}})")->GetComponent<UiText>();
    const Ref<UiText> second = Spawn(R"({"rect": {}, "UiText": {"text": "2"}})")->GetComponent<UiText>();
    const Color outline = first->Style().outlineColor;

    RichTextExtensions::SetupUnderlayColor(first, red, false);
    EXPECT_EQ(first->Style().underlayColor, red);
    EXPECT_EQ(first->Style().outlineColor, outline);
    // Both texts are spawned alike, so a colour written into a style that they share would show up
    // here.
    EXPECT_NE(second->Style().underlayColor, red);
    RichTextExtensions::SetupUnderlayColor(second, red, true);
    EXPECT_EQ(second->Style().outlineColor, red);
}

TEST_F(ScreenHelpersTest, SmoothingKeepsThePointsAndFillsLongSegments) {
    const std::vector<Vector3> line{{0, 0, 0}, {1, 0, 0}};
    // A line of length 1 cut at 0.25 has four pieces and so five points. A piece of 0.6 fits in
    // once and adds no point, and a size of zero leaves the two ends as they are.
    for (const auto& [segmentSize, count] : {std::pair{0.25f, 5u}, {0.6f, 2u}, {0.0f, 2u}}) {
        const std::vector<Vector3> smoothed = LineSmoother::SmoothLine(line, segmentSize);
        EXPECT_EQ(smoothed.size(), count) << segmentSize;
        EXPECT_EQ(smoothed.back(), line.back());
    }

    Utils::CurvedLineRenderer curve(Spawn(R"({"LineRenderer": {}})")->GetComponent<LineRenderer>(), 0.25f);
    curve.SetPoints(line);
    curve.StartDrawing();
    RunFrames();
    curve.FinishDrawing();
    // Points set after the drawing is finished must not reach the renderer. The vertices stay
    // those of the old line, where number 2 lies at 2 * 0.25 = 0.5.
    curve.SetPoints({});
    RunFrames();
    EXPECT_NEAR(curve.VertexPositions().at(2).x, 0.5f, 0.001f);
}

TEST_F(ScreenHelpersTest, AScriptedPressClicksOnceAfterItsDelaysWithInputOffMeanwhile) {
    const Ref<EventSystem> events = Spawn(R"({"EventSystem": {}})")->GetComponent<EventSystem>();
    // The controller has to know this event system, since it is the one whose input is switched
    // off during the press.
    EventSystemController::SetupEventSystem(events);
    const auto press = [this](Button* button, std::vector<std::string>& heard) {
        button->OnClick.Add(this, [&heard] { heard.emplace_back("click"); });
        // Counted from the start, the press comes at 0.1 s, the click at 0.3 s and the input
        // returns at 0.4 s. The checks below fall between these moments, at 0.05, 0.15 and 0.45 s.
        const PressButtonUtility::Data timing{.tapDelay = 0.1f, .tapDuration = 0.2f, .afterTapDelay = 0.1f};
        RunRoutine(PressButtonUtility::PressRoutine(button, timing, {this, [&heard] { heard.emplace_back("press"); }}));
    };

    std::vector<std::string> heard;
    const Ref<Button> button = Spawn(R"({"rect": {}, "Button": {}})")->GetComponent<Button>();
    press(button, heard);
    RunSeconds(0.05);
    EXPECT_TRUE(heard.empty());
    EXPECT_FALSE(events->IsEnabled()) << "no finger may get in the way of the scripted one";
    RunSeconds(0.1);
    EXPECT_THAT(heard, ElementsAre("press"));
    RunSeconds(0.3);
    EXPECT_THAT(heard, ElementsAre("press", "click"));
    EXPECT_TRUE(events->IsEnabled());

    std::vector<std::string> heardByGone;
    const Ref<Button> gone = Spawn(R"({"rect": {}, "Button": {}})")->GetComponent<Button>();
    press(gone, heardByGone);
    RunSeconds(0.15);
    // The button goes at 0.15 s, after its press and before its click. The half second that
    // follows covers the rest of the routine.
    Destroy(gone->sceneObject);
    RunSeconds(0.5);
    EXPECT_THAT(heardByGone, ElementsAre("press")) << "a button that is gone is not clicked";
}

}  // namespace

}  // namespace Inkvale
