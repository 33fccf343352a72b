/*
 * Drives a liveops preview screen through its opening, its two ways out and its timer, against a
 * working event controller with small fixed rules. The fixture boots the menu, registers the test
 * screen with two documents and creates one event; a test then starts that event, opens the
 * preview on it, and presses buttons or ends the event. The screen counts its own callbacks, and
 * the tests read those counters along with button visibility, the timer text and the logged
 * events.
 */
#include "engine/assets/Assets.h"
#include "engine/base/TypeRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/UiText.h"
#include "engine/ui/controls/Button.h"
#include "gameflow/proposal/liveops/LiveOpsProposeController.h"
#include "ui/MenuFixture.h"
#include "ui/liveops/UiLiveOpsPreviewScreen.h"

namespace Inkvale {
namespace {

/// Runs for a day from the first finished level on, before anything else opens itself over the menu.
class DayEvent final : public LiveOpsProposeController {
public:
    explicit DayEvent(const GameServices& game)
        : LiveOpsProposeController("DayEvent", "day", Rules(), game.CommonStatisticService(),
                                   game.PlayerStatisticService()) {}

    void Propose() override {}
    std::string LiveOpsAnalyticName() const override { return "day"; }
    std::string LiveOpsAnalyticEventId() const override { return {}; }
    std::string LiveOpsAnalyticPosition() const override { return {}; }
    // Lets a test end the event at a moment of its choosing instead of moving the clock through
    // the whole day.
    void End() { FinishLiveOps(); }

private:
    // The event lasts 86400 seconds, one day, and may come back 600 seconds after it ended. Tests
    // lean on both numbers: a clock jump of 700 passes the cooldown, while a few seconds of
    // waiting do not.
    static LiveOpsProposeSettings Rules() {
        LiveOpsProposeSettings rules;
        rules.IsAvailable = true;
        rules.DurationTime = 86400;
        rules.MinLevelForLiveOps = 1;
        rules.AvailabilitySettings.cooldownSeconds = 600;
        return rules;
    }
};

struct DayPreview : UiLiveOpsPreviewScreen {
    ScreenType GetScreenType() const override { return ScreenType::SeasonEventPreview; }
    Inkvale::LiveOpsProposeController* GetController() const override { return event.get(); }
    void OnShouldShowLiveOpsScreen() override { ++opened; }
    void RefreshVisual() override { ++refreshes; }

    // Set by the fixture between instantiation and Initialize; until then GetController returns
    // null.
    std::shared_ptr<DayEvent> event;
    int opened = 0;
    int refreshes = 0;
};

class PreviewScreenTest : public MenuFixture {
protected:
    void SetUp() override {
        BootMenu();
        // One finished level just meets the event's minimum of 1.
        SetFinishedLevels(1);
        // The name must match the "DayPreview" key in both documents below, which holds this
        // component's fields.
        TypeRegistry::Add<DayPreview>("DayPreview");
        Assets::AddDocument("test/DayPreview", Json::Parse(R"({
            "extends": "templates/ui/liveops/Preview", "with": { "term": "loc_liveops_preview_open" },
            "DayPreview": { "closeButtons": ["CloseButton"], "openButton": "OpenButton", "timerText": "Timer/Label" }
        })"));
        // Same screen without a timerText, for the case where the screen has no label to write to.
        Assets::AddDocument("test/BarePreview", Json::Parse(R"({
            "extends": "templates/ui/liveops/Preview",
            "DayPreview": { "closeButtons": ["CloseButton"], "openButton": "OpenButton" }
        })"));
        event = Make<DayEvent>(Game());
        event->Initialize();
    }

    /// Opens the preview over the menu, as the menu's widget does.
    Ref<DayPreview> Open(std::string_view path = "test/DayPreview") {
        const Ref<DayPreview> preview = Instantiate(path)->GetComponent<DayPreview>();
        // The controller has to be in place before Initialize and Show.
        preview->event = event;
        preview->Initialize({});
        preview->Show();
        Run("wait 1.1");
        // Takes the events logged so far, so that a later CountEvents sees only what happens after
        // the opening.
        Events();
        return preview;
    }

    // Looks at the whole chain of parents, so a button under a hidden panel counts as hidden. It
    // reads the fixture's preview, which a test must assign from Open first.
    bool IsShown(std::string_view child) { return preview->transform->Find(child)->sceneObject->IsActiveInHierarchy(); }

    std::string TimerText() {
        return std::string(preview->transform->Find("Panel/Timer/Label")->GetComponent<UiText>()->Text());
    }

    std::shared_ptr<DayEvent> event;
    Ref<DayPreview> preview;
};

TEST_F(PreviewScreenTest, TheFirstEventOfItsKindHasNoWayBackButIn) {
    event->AttemptStartProposal();
    // The number of shows decides about the close button: hidden at 1 here, shown at 2 in the next
    // test.
    ASSERT_EQ(event->ShowsCount(), 1);
    preview = Open();
    EXPECT_FALSE(IsShown("Panel/CloseButton"));
    EXPECT_TRUE(IsShown("Panel/OpenButton"));
    EXPECT_EQ(TimerText(), event->TimeUi());
    EXPECT_EQ(preview->refreshes, 1);

    // Twice, as an impatient finger does, though the cover already takes the touches: one transition, one screen.
    Run("press OpenButton");
    // Raised on the button itself, so the second click reaches the screen even though a touch
    // would not.
    preview->transform->Find("Panel/OpenButton")->GetComponent<Button>()->OnClick.Raise();
    EXPECT_TRUE(preview->IsLeaving());
    Run("wait 2");
    EXPECT_EQ(preview->opened, 1);
    EXPECT_FALSE(Screens().IsScreenActive(ScreenType::MainMenu));
}

TEST_F(PreviewScreenTest, ALaterEventClosesToTheMenuOnceWhateverEndsIt) {
    event->AttemptStartProposal();
    event->End();
    // 700 seconds is past the cooldown of 600, so the event starts again without a call from the
    // test, and this second start is what gives the preview its close button.
    Run("clock 700\nwait 1.5");
    ASSERT_TRUE(event->IsActive());
    ASSERT_EQ(event->ShowsCount(), 2);
    preview = Open();
    ASSERT_TRUE(IsShown("Panel/CloseButton"));

    // A close, a second close and the event's end during the transition leave for the menu once.
    Run("press CloseButton");
    // The reference may be empty once the screen has left, hence the check here and before reading
    // the counter below.
    if (preview) preview->Hide();
    event->End();
    Run("wait 2");
    EXPECT_EQ(CountEvents({"MainMenu", "show"}), 1);
    EXPECT_TRUE(Screens().IsScreenActive(ScreenType::MainMenu));
    EXPECT_EQ(preview ? preview->opened : 0, 0);
}

TEST_F(PreviewScreenTest, TheEventsEndLeavesForTheMenu) {
    event->AttemptStartProposal();
    preview = Open();
    event->End();
    Run("wait 2");
    EXPECT_EQ(CountEvents({"MainMenu", "show"}), 1);
    EXPECT_EQ(preview ? preview->opened : 0, 0);
}

TEST_F(PreviewScreenTest, OpenDoesNothingForAnEventThatIsNotRunning) {
    event->AttemptStartProposal();
    preview = Open();
    // Zero finished levels is below the minimum of 1, so the press is turned down with a logged
    // message.
    SetFinishedLevels(0);
    Run("press OpenButton\nwait 2");
    EXPECT_EQ(CountEvents({"Not enough levels finished"}), 1);
    SetFinishedLevels(1);
    // With the level restored, ending the event takes the first preview away before a second one
    // is opened.
    event->End();
    Run("wait 2");
    Events();

    // Only seconds have passed since the end, so the cooldown still holds and this preview sits on
    // an inactive event. The press must neither open anything nor start a transition.
    preview = Open();
    ASSERT_FALSE(event->IsActive());
    Run("press OpenButton\nwait 2");
    EXPECT_EQ(preview->opened, 0);
    EXPECT_FALSE(preview->IsLeaving());
}

TEST_F(PreviewScreenTest, TheTimeLeftCountsDownEverySecondAndNeedsNoLabel) {
    event->AttemptStartProposal();
    preview = Open();
    // A day less 3600 seconds is 23 hours; the seconds waited in Open and here take it just below,
    // so the label reads 22h:59m. The wait of 1.5 leaves room for one tick.
    Run("clock 3600\nwait 1.5");
    EXPECT_EQ(TimerText(), event->TimeUi());
    EXPECT_EQ(TimerText(), "22h:59m");

    // The event is still running, so two seconds of ticks pass over a screen that has no label.
    const Ref<DayPreview> bare = Open("test/BarePreview");
    Run("wait 2");
    EXPECT_FALSE(bare->IsLeaving());
}

}  // namespace
}  // namespace Inkvale
