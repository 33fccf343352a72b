/*
 * Drives the stored, looped, stopwatch and slow-motion timers by hand, moving the wall clock with
 * WallClock and game time with the frame helpers. Stored timers keep a start and a finish date in
 * the preferences under their key, so several objects with one key act as one timer. Most checks
 * therefore change the clock or the store behind a timer and then ask it, or another of its key,
 * for the time left. Callbacks add to one counter, which shows both missed and doubled calls.
 */
#include <random>

#include "core/lifecycle/BehaviourLifecycle.h"
#include "core/timers/FlexibleUiTimerTimeConverter.h"
#include "core/timers/LoopedInvokeTimer.h"
#include "core/timers/RealtimeTimer.h"
#include "core/timers/TimeUtility.h"
#include "core/timers/Timer.h"
#include "engine/base/Time.h"
#include "engine/base/WallClock.h"
#include "foundation/preferences/CustomPreferenceStore.h"
#include "platform/Platform.h"
#include "platform/PreferenceStore.h"
#include "support/EngineTest.h"

namespace Inkvale {
namespace {

class TimersTest : public EngineTest {
protected:
    TimersTest() {
        BehaviourLifecycle::Initialize();
        WallClock::Set(DateTime(2026, 1, 5, 10, 0, 0, DateTimeKind::Utc));
    }
    ~TimersTest() override { WallClock::Reset(); }

    int calls = 0;
    // Holds the address of the counter, not its value, so a test may set the counter back to 0 and
    // go on using the same callback.
    const Callback<> count = [calls = &calls] { ++*calls; };
};

TEST_F(TimersTest, AStoredTimerRunsOnInANewObjectAndCallsBackOnce) {
    // This temporary is gone at the end of the statement; the second timer knows of the hour
    // through the store alone.
    RealtimeTimer("tea", true).Start(3600.0f);
    RealtimeTimer timer("tea", true);
    timer.SetTimeOverCallback(count);
    timer.Initialize();
    // A second Initialize must not add a second check, or the callback would count twice.
    timer.Initialize();

    WallClock::Advance(TimeSpan::FromSeconds(3599));
    RunFrames();
    EXPECT_EQ(calls, 0);
    WallClock::Advance(TimeSpan::FromSeconds(1));
    RunFrames(3);
    EXPECT_EQ(calls, 1);
    // The finish date is removed once the time is over, so another timer of the key would not call
    // back again.
    EXPECT_FALSE(CustomPreferenceStore::HasKey("teafinish_time_key_"));
}

TEST_F(TimersTest, NoCheckSurvivesDeinitializeAndADamagedDateCountsAsAbsent) {
    RealtimeTimer timer("tea", false);
    timer.Initialize();
    timer.Start(1.0f);
    timer.Deinitialize();
    WallClock::Advance(TimeSpan::FromSeconds(5));
    RunFrames();
    // Active means that the dates are stored, not that time is left: the one second is long over,
    // but no check ran to clear them.
    EXPECT_TRUE(timer.IsTimerActive());

    CustomPreferenceStore::SetString("teafinish_time_key_", "soon");
    EXPECT_FALSE(timer.IsTimerActive());
}

TEST_F(TimersTest, ATimerThatHasReadItsDatesFollowsEveryLaterChangeOfThemByAnyPath) {
    const DateTime now = DateTime::UtcNow();
    // Swaps the whole store object, with dates for the given seconds or with none. Dates are
    // written as the decimal text of their binary form, as the timer itself reads them.
    const auto replaceStore = [&](std::optional<float> secondsLeft) {
        auto store = std::make_shared<PreferenceStore>();
        if (secondsLeft) {
            store->SetString("teastart_time_key_", std::to_string(now.ToBinary()));
            store->SetString("teafinish_time_key_", std::to_string(now.AddSeconds(*secondsLeft).ToBinary()));
        }
        Platform::Services().preferences = std::move(store);
    };
    const struct {
        std::string_view change;
        std::function<void()> make;
        std::optional<float> secondsLeft;
    } cases[] = {
        {"another timer of the key stops it", [] { RealtimeTimer("tea", true).Stop(); }, std::nullopt},
        {"another timer of the key starts it", [] { RealtimeTimer("tea", true).Start(10); }, 10.0f},
        {"the finish is written",
         [&] { CustomPreferenceStore::SetDateTime("teafinish_time_key_", now.AddSeconds(20)); }, 20.0f},
        {"the finish is spoilt", [] { CustomPreferenceStore::SetString("teafinish_time_key_", "soon"); }, std::nullopt},
        {"the start is deleted", [] { CustomPreferenceStore::DeleteKey("teastart_time_key_"); }, std::nullopt},
        {"the whole store is deleted", [] { CustomPreferenceStore::DeleteAll(); }, std::nullopt},
        {"another store holds it", [&] { replaceStore(40.0f); }, 40.0f},
        {"another store lacks it", [&] { replaceStore(std::nullopt); }, std::nullopt},
    };
    for (const auto& [change, make, secondsLeft] : cases) {
        RealtimeTimer timer("tea", true);
        timer.Start(30);
        // This read matters: the timer has now seen its dates, so a value it remembered would show
        // up as stale after the change below.
        ASSERT_EQ(timer.TimeLeft(), TimeSpan::FromSeconds(30)) << change;
        make();
        EXPECT_EQ(timer.IsTimerActive(), secondsLeft.has_value()) << change;
        // A case without seconds must read as zero left, inactive and over, whether a date is gone
        // or merely unreadable.
        EXPECT_EQ(timer.TimeLeft(), TimeSpan::FromSeconds(secondsLeft.value_or(0))) << change;
        EXPECT_EQ(timer.IsTimeOver(), !secondsLeft) << change;
    }
}

// A local date is stored as its instant, and read back in the zone of the reading.
TEST_F(TimersTest, ALocalTimerCountsTheSameTimeLeftAfterAMoveToAnotherTimeZone) {
    for (const int hours : {-8, 3, 12}) {
        WallClock::SetUtcOffset(TimeSpan::Zero());
        RealtimeTimer timer("tea", false);
        timer.Start(3600);
        ASSERT_EQ(timer.TimeLeft(), TimeSpan::FromSeconds(3600)) << hours;
        WallClock::SetUtcOffset(TimeSpan::FromHours(hours));
        EXPECT_EQ(timer.TimeLeft(), TimeSpan::FromSeconds(3600)) << hours;
        // Both sides are in the new zone. Three hours east, 10:00 becomes 13:00 and the finish
        // reads 14:00.
        EXPECT_EQ(timer.FinishTime(), timer.DateTimeOffset().AddSeconds(3600)) << hours;
    }
    // Drops the twelve-hour offset that the last round left set.
    WallClock::SetUtcOffset(std::nullopt);
}

// Over any start, length and clock: from a start that has come, the time left is the finish less now, as always; from
// one that has not (the clock was ahead at the start, or has been put back past it), the whole length from now, which
// is stored, so that the timer runs out one length later and never waits for the clock to catch up.
TEST_F(TimersTest, TimeLeftIsNeverMoreThanTheLengthWhereverTheClockStands) {
    // A fixed seed repeats the same draws on every run, so a failing case can be found again by
    // its printed text.
    std::mt19937_64 random(44);
    const auto seconds = [&random](std::int64_t low, std::int64_t high) {
        return std::uniform_int_distribution<std::int64_t>(low, high)(random);
    };
    constexpr std::int64_t Day = 86400;
    constexpr std::int64_t TwentyYears = 7305 * Day;
    const DateTime base = DateTime::UtcNow();
    for (int draw = 0; draw < 3000; ++draw) {
        const bool isUtc = draw % 2 == 0;
        // Lengths of a cooldown to an event's, a few of them zero or below; clocks far from the start on either
        // side, or near it.
        const std::int64_t length = draw % 10 == 0 ? seconds(-Day, 0) : seconds(1, 10 * Day);
        // Every third draw may land twenty years off. The others stay within twice the length,
        // where the edges are; the extra 60 keeps a range open when the length is 0.
        const std::int64_t away = draw % 3 == 0 ? seconds(-TwentyYears, TwentyYears)
                                                : seconds(-2 * std::abs(length) - 60, 2 * std::abs(length) + 60);
        const std::string shown =
            fmt::format("length {} s, clock {} s from the start, {}", length, away, isUtc ? "universal" : "local");
        WallClock::Set(base + TimeSpan::FromSeconds(static_cast<double>(seconds(-TwentyYears, TwentyYears))));
        // Lengths reach at most 864000 seconds, which a float holds exactly, so the comparisons
        // below need no tolerance.
        RealtimeTimer("tea", isUtc).Start(static_cast<float>(length));
        WallClock::Advance(TimeSpan::FromSeconds(static_cast<double>(away)));

        RealtimeTimer timer("tea", isUtc);
        const DateTime now = timer.DateTimeOffset();
        // This call comes before the second timer is made, because it is what stores the moved
        // dates when the clock stands before the start.
        const TimeSpan left = timer.TimeLeft();
        // With a length of 100, a clock 30 s on leaves 70, one 250 s on leaves -150, and one 500 s
        // before the start leaves the full 100.
        const std::int64_t expected = away >= 0 ? length - away : length;
        ASSERT_EQ(left.TotalSeconds(), static_cast<double>(expected)) << shown;
        EXPECT_EQ(timer.IsTimeOver(), expected <= 0) << shown;
        // What was moved stays moved, for every timer of the key.
        const RealtimeTimer again("tea", isUtc);
        EXPECT_EQ(again.FinishTime() - again.StartTime(), TimeSpan::FromSeconds(static_cast<double>(length))) << shown;
        // The start stays where it was if it has come, and becomes the present moment if it has
        // not.
        EXPECT_EQ(again.StartTime(), away >= 0 ? now - TimeSpan::FromSeconds(static_cast<double>(away)) : now) << shown;
        // A timer already over has a negative rest; without the lower bound of 0 the clock would
        // be put back.
        WallClock::Advance(TimeSpan::FromSeconds(static_cast<double>(std::max<std::int64_t>(expected, 0))));
        EXPECT_TRUE(again.IsTimeOver()) << shown;
        timer.Stop();
    }
}

// As a player meets it: a free spin taken with the clock years ahead, or an event that the clock leaps back past.
TEST_F(TimersTest, ATimerOnAClockThatWasWrongCallsBackOneLengthAfterTheClockIsRight) {
    // Ten years of 365 days and two leap days.
    const TimeSpan tenYears = TimeSpan::FromDays(3652);
    const struct {
        std::string_view clock;
        TimeSpan atStart;
        TimeSpan putRight;
    } cases[] = {
        {"ten years ahead at the start", tenYears, -tenYears},
        {"twenty years behind after the start", TimeSpan::Zero(), -tenYears - tenYears},
        {"an hour behind right after the start", TimeSpan::Zero(), TimeSpan::FromHours(-1)},
    };
    for (const auto& [clock, atStart, putRight] : cases) {
        // The first offset is in force when the timer starts, and the second is applied
        // afterwards, so a case can be wrong on either side of the start.
        WallClock::Set(DateTime(2026, 1, 5, 10, 0, 0, DateTimeKind::Utc) + atStart);
        calls = 0;
        RealtimeTimer timer("spin", true);
        timer.SetTimeOverCallback(count);
        // Start is enough for the frame check to run; Initialize is not called here.
        timer.Start(43200);
        WallClock::Advance(putRight);
        RunFrames();
        // Twelve hours in full, although the clock now stands before the stored start. One second
        // short of them there must be no call yet.
        EXPECT_EQ(timer.TimeLeft().TotalSeconds(), 43200.0) << clock;
        WallClock::Advance(TimeSpan::FromSeconds(43199));
        RunFrames();
        EXPECT_EQ(calls, 0) << clock;
        WallClock::Advance(TimeSpan::FromSeconds(1));
        RunFrames(3);
        EXPECT_EQ(calls, 1) << clock;
        timer.Deinitialize();
    }
}

TEST_F(TimersTest, TimeLeftShowsItsTwoLargestUnits) {
    // 104580 is 86400 + 5 × 3600 + 180, so a day and five hours are shown and the three minutes
    // dropped. Below a minute only seconds are left, with their sign if negative.
    const std::pair<float, const char*> cases[] = {
        {104580, "1d:5h"},
        {7620, "2h:7m"},
        {249, "4m:9s"},
        {42, "42s"},
        {-5, "-5s"},
        // A unit that is not full is cut off, never rounded up into the next one.
        {86220, "23h:57m"},
        {86399, "23h:59m"},
        {86400, "1d:0h"},
        {172740, "1d:23h"},
        {172800, "2d:0h"},
        {3599, "59m:59s"},
        {3600, "1h:0m"},
        {60, "1m:0s"},
        {59, "59s"},
        {0, "0s"}};
    for (const auto& [seconds, text] : cases) {
        RealtimeTimer timer("tea", true);
        timer.Start(seconds);
        EXPECT_EQ(timer.ConvertTime(FlexibleUiTimerTimeConverter()), text);
    }
}

TEST_F(TimersTest, FrameTimersDropTheSurplusAndNeverRunDouble) {
    LoopedInvokeTimer loop(count, 1.0f);
    Timer stopwatch;
    for (int i = 0; i < 2; ++i) {
        loop.Start();
        stopwatch.Start();
    }
    // Eleven steps of 0.3 s make 3.3 s. The loop passes 1 s at the fourth step (1.2) and starts
    // again from 0, so it fires at steps 4 and 8. Carrying the 0.2 over would give a third call,
    // and a second Start that ran double would give more calls and a stopwatch at 6.6.
    RunFrames(11, 0.3);
    EXPECT_EQ(calls, 2);
    EXPECT_FLOAT_EQ(stopwatch.RoundedValue(), 3.3f);
}

TEST_F(TimersTest, SlowMotionScalesTheStepAndLeavesAPauseAlone) {
    TimeUtility::Initialize();
    // The second motion waits five seconds, so after one second the scale still rests at the first
    // one's end value.
    const std::array motions{SlowMotion{.timeScaleEndValue = 0.5f, .duration = 0.1f},
                             SlowMotion{.duration = 1.0f, .delay = 5.0f}};
    TimeUtility::PlaySlowmoSequence(motions, this, &TimeUtility::Clear);
    RunSeconds(1.0);
    EXPECT_FLOAT_EQ(Time::Scale(), 0.5f);
    // The physics step shrinks with the scale, so the number of steps per real second stays the
    // same.
    EXPECT_FLOAT_EQ(Time::FixedDeltaTime(), TimeUtility::DefaultFixedStep() / 2);

    // A scale of 0 is a pause. Clear restores the fixed step but must not set the game running
    // again.
    Time::SetScale(0.0f);
    TimeUtility::Clear();
    EXPECT_EQ(Time::Scale(), 0.0f);
    EXPECT_EQ(Time::FixedDeltaTime(), TimeUtility::DefaultFixedStep());
}

}  // namespace
}  // namespace Inkvale
