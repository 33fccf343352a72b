#include "core/lifecycle/BehaviourLifecycle.h"
#include "core/timers/FlexibleUiTimerTimeConverter.h"
#include "core/timers/LoopedInvokeTimer.h"
#include "core/timers/RealtimeTimer.h"
#include "core/timers/TimeUtility.h"
#include "core/timers/Timer.h"
#include "engine/base/Time.h"
#include "engine/base/WallClock.h"
#include "foundation/preferences/CustomPreferenceStore.h"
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
    const Callback<> count = [calls = &calls] { ++*calls; };
};

TEST_F(TimersTest, AStoredTimerRunsOnInANewObjectAndCallsBackOnce) {
    RealtimeTimer("tea", true).Start(3600.0f);
    RealtimeTimer timer("tea", true);
    timer.SetTimeOverCallback(count);
    timer.Initialize();
    timer.Initialize();

    WallClock::Advance(TimeSpan::FromSeconds(3599));
    RunFrames();
    EXPECT_EQ(calls, 0);
    WallClock::Advance(TimeSpan::FromSeconds(1));
    RunFrames(3);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(CustomPreferenceStore::HasKey("teafinish_time_key_"));
}

TEST_F(TimersTest, NoCheckSurvivesDeinitializeAndADamagedDateCountsAsAbsent) {
    RealtimeTimer timer("tea", false);
    timer.Initialize();
    timer.Start(1.0f);
    timer.Deinitialize();
    WallClock::Advance(TimeSpan::FromSeconds(5));
    RunFrames();
    EXPECT_TRUE(timer.IsTimerActive());

    CustomPreferenceStore::SetString("teafinish_time_key_", "soon");
    EXPECT_FALSE(timer.IsTimerActive());
}

TEST_F(TimersTest, TimeLeftShowsItsTwoLargestUnits) {
    const std::pair<float, const char*> cases[] = {
        {104580, "1d:5h"}, {7620, "2h:7m"}, {249, "4m:9s"}, {42, "42s"}, {-5, "-5s"}};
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
    RunFrames(11, 0.3);
    EXPECT_EQ(calls, 2);
    EXPECT_FLOAT_EQ(stopwatch.RoundedValue(), 3.3f);
}

TEST_F(TimersTest, SlowMotionScalesTheStepAndLeavesAPauseAlone) {
    TimeUtility::Initialize();
    const std::array motions{SlowMotion{.timeScaleEndValue = 0.5f, .duration = 0.1f},
                             SlowMotion{.duration = 1.0f, .delay = 5.0f}};
    TimeUtility::PlaySlowmoSequence(motions, this, &TimeUtility::Clear);
    RunSeconds(1.0);
    EXPECT_FLOAT_EQ(Time::Scale(), 0.5f);
    EXPECT_FLOAT_EQ(Time::FixedDeltaTime(), TimeUtility::DefaultFixedStep() / 2);

    Time::SetScale(0.0f);
    TimeUtility::Clear();
    EXPECT_EQ(Time::Scale(), 0.0f);
    EXPECT_EQ(Time::FixedDeltaTime(), TimeUtility::DefaultFixedStep());
}

}  // namespace
}  // namespace Inkvale
