/*
 * Plays an hour-long live event through the booted menu, with the clock moved by script. The tests
 * share one set of rules and a widget that holds the event and its happy hours, and answers its
 * base class from them. They follow an event over a restart, its pause and its next run, then the
 * forced proposal of the widget: the press it makes itself, the input it holds back, the dimming
 * behind it and the skin of its timer.
 */
#include "engine/assets/Assets.h"
#include "engine/base/TypeRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/skeleton/data/Skin.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/graphics/Image.h"
#include "events/happyhours/HappyHoursLeagueProposeController.h"
#include "events/happyhours/ui/HappyHoursOnWidget.h"
#include "gameflow/proposal/HourEvent.h"
#include "gameflow/proposal/liveops/LiveOpsProposeController.h"
#include "gameflow/proposal/widgets/UiLiveOpsPropose.h"
#include "ui/MenuFixture.h"

namespace Inkvale {
namespace {

/// Runs for an hour from the second finished level on, and pauses for ten minutes.
/// From the second level on, and not again for ten minutes after it ends.
LiveOpsProposeSettings HourRules() {
    LiveOpsProposeSettings rules = HourEvent::Hour();
    rules.MinLevelForLiveOps = 2;
    rules.AvailabilitySettings.cooldownSeconds = 600;
    return rules;
}

struct HourWidget : UiLiveOpsPropose {
    // The method bears the name of its return type, which hides the type within the class; the
    // qualified name still reaches it.
    Inkvale::LiveOpsProposeController* LiveOpsProposeController() const override { return event.get(); }
    std::shared_ptr<IWidgetInnerEvent> MakeInnerEvent() const override {
        return HappyHoursOnWidget::For(happyHours.get());
    }
    bool ShouldDestroyTutorialCanvasAfterClick() const override { return true; }
    void OnClickOpenButton(bool isForcePropose) override { forcedClicks += isForcePropose; }

    std::shared_ptr<HourEvent> event;
    std::shared_ptr<HappyHoursLeagueProposeController> happyHours;
    int forcedClicks = 0;
};

bool IsInputOn() {
    return EventSystem::Current() && EventSystem::Current()->IsEnabled();
}

using LiveOpsTest = MenuFixture;

TEST_F(LiveOpsTest, AnEventSurvivesARestartHasItsHappyHoursOnceAndComesBack) {
    BootMenu();
    auto event = Make<HourEvent>("hour", HourRules());
    event->Initialize();
    EXPECT_FALSE(event->IsActive());
    SetFinishedLevels(2);
    event->AttemptStartProposal();
    const std::string firstId = event->CurrentLiveOpsId();
    // The controller is dropped before the reboot, so only what was stored can carry the event
    // over.
    event.reset();

    // Identifiers follow the seed.
    BootMenu("--seed 2 --clock 2026-01-05T10:20:00Z");
    event = Make<HourEvent>("hour", HourRules());
    event->Initialize();
    HappyHoursSettingsLeague settings;
    settings.IsAvailable = true;
    settings.DurationSeconds = 300;
    settings.StartSecondsBeforeLiveOpsFinish = 1800;
    const auto bonus = Make<HappyHoursLeagueProposeController>(event.get(), nullptr, settings);
    bonus->Initialize();
    // The other seed would give a new event another identifier, so the same one shows that the
    // first event was resumed.
    EXPECT_EQ(event->CurrentLiveOpsId(), firstId);

    // Seconds are added step by step to 10:20, giving about 10:20, 10:31:40, 10:38:20, 11:01:40,
    // 11:13:20 and 11:45. For a first run from 10:00 to 11:00, the happy hours are due 1800
    // seconds before the end, at 10:30, and last five minutes; the pause ends at 11:10. The last
    // step adds 1900 seconds, more than the 1800 that an hour-long run has before its happy hours.
    const struct {
        int secondsLater;
        bool isActive;
        bool isHappy;
    } steps[] = {{0, true, false},     {700, true, true},  {400, true, false},
                 {1400, false, false}, {700, true, false}, {1900, true, true}};
    for (const auto& step : steps) {
        // The index of the step, which works because step is a reference into the array and not a
        // copy.
        SCOPED_TRACE(&step - steps);
        Run("clock " + std::to_string(step.secondsLater) + "\nwait 1.5");
        EXPECT_EQ(event->IsActive(), step.isActive);
        EXPECT_EQ(bonus->IsActive(), step.isHappy);
    }
    // The restart added no show: one counts for the first run and one for the run after the pause.
    EXPECT_EQ(event->ShowsCount(), 2);
    EXPECT_NE(event->CurrentLiveOpsId(), firstId);
}

TEST_F(LiveOpsTest, AWidgetPressesItselfOnceAndFreesInputEvenWhenCutShort) {
    BootMenu();
    SetFinishedLevels(2);
    // The document names the component by this string, so the type has to be known before the
    // document is instantiated.
    TypeRegistry::Add<HourWidget>("HourWidget");
    Assets::AddDocument("test/HourWidget", Json::Parse(R"({
        "HourWidget": { "rootRectTransform": "Open", "openButton": "Open", "fadeImage": "Fade", "openFxRoot": "Open",
                        "openFxKey": "FxGUIHappyHoursForcePropose", "openSfxKey": "skull_add" },
        "children": [{ "name": "Open", "rect": { "size": 10 }, "Button": {} },
                     { "name": "Fade", "rect": { "size": 10 }, "Image": {} }]
    })"));
    const Ref<HourWidget> widget = Instantiate("test/HourWidget")->GetComponent<HourWidget>();
    widget->event = Make<HourEvent>("hour", HourRules());
    widget->Initialize();
    widget->InitializeButtons();

    // The first attempt holds input back and ends in one press. On the second the event has
    // already been force shown, so input stays on and the count stays at one.
    for (int attempt = 0; attempt < 2; ++attempt) {
        widget->ForceProposeWithMenuShow();
        Run("wait 0.1");
        EXPECT_EQ(IsInputOn(), attempt > 0);
        Run("wait 3");
        EXPECT_EQ(widget->forcedClicks, 1);
    }

    widget->event->ResetForceShowed();
    widget->ForceProposeWithMenuShow();
    Run("wait 0.1");
    // Taken down after 0.1 seconds, in the middle of the proposal: the press must not come any
    // more, and the input held back must be given back all the same.
    widget->Deinitialize();
    Run("wait 3");
    EXPECT_EQ(widget->forcedClicks, 1);
    EXPECT_TRUE(IsInputOn());
}

TEST_F(LiveOpsTest, AForcedProposalDimsTheMenuBehindItAsTheSettingsSay) {
    BootMenu();
    SetFinishedLevels(2);
    TypeRegistry::Add<HourWidget>("HourWidget");
    Assets::AddDocument("test/DimmingWidget", Json::Parse(R"({
        "HourWidget": { "rootRectTransform": "Open", "openButton": "Open", "fadeImage": "Fade", "openFxRoot": "Open" },
        "children": [{ "name": "Open", "rect": { "size": 10 }, "Button": {} },
                     { "name": "Fade", "rect": { "size": 10 }, "Image": {} }]
    })"));
    const Ref<HourWidget> widget = Instantiate("test/DimmingWidget")->GetComponent<HourWidget>();
    widget->event = Make<HourEvent>("hour", HourRules());
    widget->Initialize();
    widget->InitializeButtons();
    const Ref<Image> fade = widget->transform->Find("Fade")->GetComponent<Image>();

    widget->ForceProposeWithMenuShow();
    // After 0.1 seconds the fade is part of the way, and after 0.4 in all it is past its quarter
    // of a second and must rest at the full value.
    Run("wait 0.1");
    EXPECT_TRUE(fade->sceneObject->IsActiveInHierarchy());
    EXPECT_GT(fade->color.a, 0.0f) << "on its way";
    EXPECT_LT(fade->color.a, 0.7f);
    Run("wait 0.3");
    // The mansion's settings hold the dimming of every forced proposal: to 0.7 in a quarter of a second.
    EXPECT_FLOAT_EQ(fade->color.a, 0.7f);
    Run("wait 3");
    widget->Deinitialize();
}

TEST_F(LiveOpsTest, TheTimerLightsUpOnceTheHappyHoursHaveBeenShown) {
    BootMenu();
    SetFinishedLevels(2);
    TypeRegistry::Add<HourWidget>("HourWidget");
    Assets::AddDocument("test/TimedWidget", Json::Parse(R"({
        "HourWidget": { "rootRectTransform": "Open", "openButton": "Open", "fadeImage": "Fade", "openFxRoot": "Open",
                        "timerSkeletonGraphic": "Timer" },
        "children": [{ "name": "Open", "rect": { "size": 10 }, "Button": {} },
                     { "name": "Fade", "rect": { "size": 10 }, "Image": {} },
                     { "name": "Timer", "rect": { "size": 10 }, "SkeletonGraphic": { "skeletonData": "rigs/event_timer" } }]
    })"));
    const Ref<HourWidget> widget = Instantiate("test/TimedWidget")->GetComponent<HourWidget>();
    widget->event = Make<HourEvent>("hour", HourRules());
    widget->event->Initialize();
    widget->event->AttemptStartProposal();
    HappyHoursSettingsLeague settings;
    settings.IsAvailable = true;
    settings.DurationSeconds = 300;
    // Longer than the hour the event lasts, so the happy hours are due from its very start.
    settings.StartSecondsBeforeLiveOpsFinish = 7200;
    widget->happyHours = Make<HappyHoursLeagueProposeController>(widget->event.get(), nullptr, settings);
    widget->happyHours->Initialize();
    widget->Initialize();

    const auto skin = [&] {
        return widget->transform->Find("Timer")->GetComponent<SkeletonGraphic>()->GetSkeleton()->GetSkin();
    };
    ASSERT_TRUE(skin());
    EXPECT_EQ(skin()->Name(), "disabled");
    Run("wait 1.5");
    ASSERT_TRUE(widget->happyHours->IsActive());
    EXPECT_EQ(skin()->Name(), "disabled");
    // Being active is not enough for the timer: its skin changes only after the happy hours are
    // marked as force proposed.
    widget->happyHours->MarkForceProposed();
    Run("wait 1.5");
    EXPECT_EQ(skin()->Name(), "active");
    widget->Deinitialize();
}

}  // namespace
}  // namespace Inkvale
