#include "engine/scene/Transform.h"
#include "events/lantern/LanternEvent.h"
#include "events/lantern/RegisterLanternEventTypes.h"
#include "gameflow/proposal/ProposalEvents.h"
#include "gameflow/proposal/widgets/MenuEntries.h"
#include "ui/MenuFixture.h"

namespace Inkvale {
namespace {

constexpr std::string_view Entry = "LanternEntry/Scalable/Open";
constexpr double Coins = LanternEvent::Coins;

/// A returning player's menu, with the lantern event registered as a feature registers its own.
class LanternEventTest : public MenuFixture {
protected:
    void SetUp() override { RegisterLanternEventTypes(); }
    // The list of kinds and the menu's entries outlast a test, as they outlast a boot: a later test in this process
    // must meet the game without the lantern. Its screen key and templates may stay, as nothing opens them unasked.
    void TearDown() override {
        ProposalEvents::Unregister("lantern");
        MenuEntries::Remove("LanternEntry");
    }

    double Balance() { return Run("state").At("currencies").At("Simple").AsDouble(); }
    bool IsRunning() { return Run("state").At("events").Find("lantern") != nullptr; }

    void OpenTheLantern() { Run(fmt::format("press {}\nuntil screen LanternScreen", Entry)); }

    struct Reminder {
        std::string text;
        DateTime fireTime;
    };

    /// The reminders that going to the background sends, after which the game comes back.
    std::vector<Reminder> RemindersOnBackground() {
        Events();
        Run("background");
        std::vector<Reminder> sent;
        for (const Json& event : Events()) {
            if (event.At("name").AsString() != "send") continue;
            const Json& data = event.At("data");
            sent.push_back({data.At("text").AsString(), DateTime::TryParse(data.At("fireTime").AsString()).value()});
        }
        Run("foreground\nwait 0.1");
        return sent;
    }

    /// How many of them have that text and fire between those times.
    static int Count(const std::vector<Reminder>& sent, std::string_view text, DateTime from, DateTime to) {
        return static_cast<int>(std::ranges::count_if(sent, [&](const Reminder& reminder) {
            return reminder.text == text && from <= reminder.fireTime && reminder.fireTime <= to;
        }));
    }

    DateTime Clock() { return DateTime::TryParse(Run("state").At("clock").AsString()).value(); }
};

TEST_F(LanternEventTest, ItsEntryOpensItsScreenWhoseLightPaysOncePerPeriodAndNotAgainAfterARestart) {
    BootMenu();
    // The entry shows the time that the event has left.
    const Json state = Run("state");
    ASSERT_NE(state.At("events").Find("lantern"), nullptr);
    EXPECT_TRUE(Shows(state.At("events").At("lantern").At("time").AsString()));
    // At the foot of its column, after the menu template's own entries.
    const Ref<Transform> column =
        Screens().LoadedScreen(ScreenType::MainMenu)->transform->Find("Layout/Top/ProposalsRight");
    ASSERT_TRUE(column);
    ASSERT_GT(column->Children().size(), 1u);
    EXPECT_EQ(column->Children().back()->Name(), "LanternEntry");
    const double before = Balance();

    OpenTheLantern();
    EXPECT_TRUE(Shows("Light the lantern for 250 coins."));
    Grants();
    Run("press LightButton\nwait 0.5");
    // Held while the lantern lights: not yet granted, and not to be claimed again.
    EXPECT_EQ(Balance(), before);
    EXPECT_FALSE(CanPress("LightButton"));
    Run("wait 1");
    EXPECT_EQ(Grants(), std::vector<std::string>{"Simple lantern:1"});
    EXPECT_EQ(Balance(), before + Coins);
    EXPECT_TRUE(Shows("The lantern is lit."));
    EXPECT_FALSE(ErrorOf("press LightButton").empty());

    Run("press Panel/CloseButton\nuntil screen MainMenu");
    BootMenu();
    OpenTheLantern();
    EXPECT_TRUE(Shows("The lantern is lit."));
    EXPECT_FALSE(CanPress("LightButton"));
    EXPECT_EQ(Grants(), std::vector<std::string>{});
    EXPECT_EQ(Balance(), before + Coins);
}

TEST_F(LanternEventTest, AGameKilledWhileTheLanternLightsGrantsItsCoinsOnceAtTheNextStart) {
    BootMenu();
    const double before = Balance();
    OpenTheLantern();
    Run("press LightButton\nwait 0.2");
    Kill();
    for (const int start : {1, 2}) {
        SCOPED_TRACE(start);
        BootMenu();
        EXPECT_EQ(Grants(), start == 1 ? std::vector<std::string>{"Simple lantern:1"} : std::vector<std::string>{});
        EXPECT_EQ(Balance(), before + Coins);
    }
    OpenTheLantern();
    EXPECT_FALSE(CanPress("LightButton"));
}

TEST_F(LanternEventTest, TheBackgroundRemindsOfItsEndAndOfItsNextStartAndTheClockPastTheEndEndsIt) {
    BootMenu();
    const DateTime end = Clock().AddSeconds(Run("state").At("events").At("lantern").At("secondsLeft").AsDouble());
    const DateTime finishSoon = end.AddSeconds(-15 * 60.0);
    constexpr std::string_view FinishSoon = "Event will finish in 1 day. Get rewards before it’s too late!";
    constexpr std::string_view NextStart = "A new event has already started, come in and enjoy it.";
    constexpr double Pause = 6 * 3600.0;

    std::vector<Reminder> sent = RemindersOnBackground();
    // To the frame: the time left that `state` reads is that of the last frame.
    EXPECT_EQ(Count(sent, FinishSoon, finishSoon.AddSeconds(-0.1), finishSoon.AddSeconds(0.1)), 1);
    EXPECT_EQ(Count(sent, NextStart, DateTime::MinValue(), DateTime::MaxValue()), 0);

    // Ten seconds past the end: the first frame ends the event, which then waits six hours and says when it is back.
    Run("clock 3610");
    const DateTime noticed = Clock();
    Run("wait 0.1");
    EXPECT_FALSE(IsRunning());
    sent = RemindersOnBackground();
    EXPECT_EQ(Count(sent, NextStart, noticed.AddSeconds(Pause), Clock().AddSeconds(Pause)), 1);
    EXPECT_EQ(Count(sent, FinishSoon, DateTime::MinValue(), DateTime::MaxValue()), 0);
    // Its entry counts down to the next period, from its next refresh on.
    Run("wait 1");
    EXPECT_TRUE(Shows("5h:59m"));
    // Opened in its pause, by its key's name, the screen says so and cannot be lit.
    Run("open LanternScreen\nuntil screen LanternScreen");
    EXPECT_TRUE(Shows("The lantern is out until the next night."));
    EXPECT_FALSE(CanPress("LightButton"));
    Run("press Panel/CloseButton\nuntil screen MainMenu");

    // Its next period may be lit again, under a name of its own.
    Run(fmt::format("clock {}\nwait 0.1", 6 * 3600));
    ASSERT_TRUE(IsRunning());
    const double before = Balance();
    OpenTheLantern();
    Grants();
    Run("press LightButton\nwait 1.5");
    EXPECT_EQ(Grants(), std::vector<std::string>{"Simple lantern:2"});
    EXPECT_EQ(Balance(), before + Coins);
}

}  // namespace
}  // namespace Inkvale
