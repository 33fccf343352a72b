/*
 * Checks the roulette's timing, its weighted draw, its wheel layout and its stored spin order. The
 * fixture holds the wall clock at a fixed noon, so tests state start times as offsets from it and
 * move the clock themselves instead of waiting. The start time, the two flags and the spin order
 * are reached through static calls on the service, so the table tests write start and flags anew
 * for each case.
 */
#include "engine/base/WallClock.h"
#include "foundation/preferences/CustomPreferenceStore.h"
#include "foundation/services/Services.h"
#include "support/EngineTest.h"
#include "uikit/RegisterUiKitTypes.h"
#include "uikit/rewards/RewardsPool.h"
#include "uikit/screens/Roulette.h"

namespace Inkvale::UiKit {

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

const DateTime Noon(2026, 3, 2, 12, 0, 0, DateTimeKind::Utc);

TimeSpan Hours(double hours) {
    return TimeSpan::FromSeconds(hours * 3600);
}

class RouletteTest : public EngineTest {
protected:
    RouletteTest() {
        RegisterUiKitTypes();
        WallClock::Set(Noon);
    }
    // The clock is set through a static call and would outlive the fixture, so it is reset after
    // each test.
    ~RouletteTest() override { WallClock::Reset(); }

    // Lowers both flags, so that a flag found up afterwards can only have been raised by the call
    // under test.
    static void ClearFlags() {
        RouletteService::SetShouldUpdateRewards(false);
        RouletteService::SetIsFreeSpinAvailable(false);
    }
};

TEST_F(RouletteTest, PeriodsMoveTheStartByWholeIntervalsAndAWeekOrNoIntervalRestartsNow) {
    struct Case {
        const char* name;
        TimeSpan interval;
        // Negative when the start lies ahead of the clock.
        TimeSpan ago;
        TimeSpan startAgoAfter;
        // Expected value of both flags: whatever asks for new rewards also gives the free spin.
        bool rebuilds;
    };
    // In the first case 50 hours hold two whole periods of 24, so the start moves on by 48 and
    // lands 2 hours ago instead of at noon. The week rule's 192 hours are 8 days, short of the
    // 240-hour interval, yet the period restarts.
    const Case cases[] = {
        {"two periods over", Hours(24), Hours(50), Hours(2), true},
        {"within the period", Hours(24), Hours(23), Hours(23), false},
        // Not over by the interval, but a week old.
        {"week rule", Hours(240), Hours(192), Hours(0), true},
        // With no length the division is never made: each opening starts a period.
        {"zero interval", TimeSpan::Zero(), Hours(1), Hours(0), true},
        {"negative interval", Hours(-5), Hours(1), Hours(0), true},
        // A clock set back before the start runs the period from now, without a new free spin.
        {"start ahead", Hours(24), Hours(-3), Hours(0), false},
        {"start years ahead", Hours(24), Hours(-24 * 3652), Hours(0), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RouletteService::SetRouletteStartTime(Noon - c.ago);
        ClearFlags();
        RouletteService::UpdateTimerStartTime(c.interval);
        EXPECT_EQ(RouletteService::RouletteStartTime(), Noon - c.startAgoAfter);
        EXPECT_EQ(RouletteService::ShouldUpdateRewards(), c.rebuilds);
        EXPECT_EQ(RouletteService::IsFreeSpinAvailable(), c.rebuilds);
    }
}

TEST_F(RouletteTest, ANewSaveStartsAPeriodAtItsFirstOpeningAndIsAvailableUntilThen) {
    // Relies on no start time being stored when the test begins.
    EXPECT_TRUE(RouletteService::IsRouletteAvailable(Hours(12)));
    RouletteService::UpdateTimerStartTime(Hours(12));
    EXPECT_EQ(RouletteService::RouletteStartTime(), Noon);
    EXPECT_EQ(CustomPreferenceStore::GetInt(RouletteService::FreeSpinKey), 1);
    EXPECT_FALSE(RouletteService::IsRouletteAvailable(Hours(12)));
    // Exactly one interval after the start already counts as over. The same 12 hours are too few
    // for the 13-hour settings below.
    WallClock::Advance(Hours(12));
    EXPECT_TRUE(RouletteService::IsRouletteAvailable(Hours(12)));
    RouletteSettings settings;
    settings.rouletteUpdateInterval = Hours(13);
    EXPECT_FALSE(settings.IsRouletteAvailable());
    // The cast picks the overload that takes settings. Null settings read as not available,
    // although the 12-hour check has just passed.
    EXPECT_FALSE(RouletteService::IsRouletteAvailable(static_cast<const IScreenSettings*>(nullptr)));
}

// A free spin taken on a clock that was wrong, whether or not the wheel is opened again: the countdown never shows
// more than the interval, and the wheel is free again one interval after the clock stands where it is read.
TEST_F(RouletteTest, AClockYearsWrongNeverWaitsLongerThanTheInterval) {
    const TimeSpan tenYears = TimeSpan::FromDays(3652);
    const struct {
        const char* clock;
        TimeSpan atStart;
        TimeSpan then;
    } cases[] = {
        {"ten years ahead at the start, then put right", tenYears, -tenYears},
        {"put back twenty years after the start", TimeSpan::Zero(), -tenYears - tenYears},
        {"put back an hour after the start", TimeSpan::Zero(), Hours(-1)},
        {"ten years ahead after the start", TimeSpan::Zero(), tenYears},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.clock);
        WallClock::Set(Noon + c.atStart);
        RouletteService::SetRouletteStartTime(DateTime::Now());
        ClearFlags();
        WallClock::Advance(c.then);
        // With the clock put back an hour, the start is noon and the time 11:00, so a plain
        // difference would leave 13 hours. The start has to come back to the clock, which frees
        // the wheel at 23:00 instead of midnight.
        EXPECT_LE(RouletteService::TimeLeft(Hours(12)), Hours(12));
        // The period moved is the one whose spin was taken.
        EXPECT_FALSE(RouletteService::IsFreeSpinAvailable());
        WallClock::Advance(Hours(12) - TimeSpan::FromSeconds(1));
        // Only the last case moves forward: its start is ten years past, so the wheel is free
        // already. The others are one second short.
        EXPECT_EQ(RouletteService::IsRouletteAvailable(Hours(12)), c.then > TimeSpan::Zero());
        WallClock::Advance(TimeSpan::FromSeconds(1));
        EXPECT_TRUE(RouletteService::IsRouletteAvailable(Hours(12)));
    }
}

TEST_F(RouletteTest, TheCountdownShowsWholeTotalHoursAndZerosOnceOver) {
    // Hours run past 24 instead of turning into days.
    EXPECT_EQ(RouletteUtil::ToTotalHHMMSS(Hours(26) + TimeSpan::FromSeconds(5 * 60 + 3), RouletteScreen::TimerMask),
              "26:05:03");
    // The half second is cut off, not rounded up to 24:00:00.
    EXPECT_EQ(RouletteUtil::ToTotalHHMMSS(Hours(24) - TimeSpan::FromSeconds(0.5), RouletteScreen::TimerMask),
              "23:59:59");
    EXPECT_EQ(RouletteUtil::ToTotalHHMMSS(TimeSpan::FromSeconds(-40), RouletteScreen::TimerMask), "00:00:00");
}

TEST_F(RouletteTest, TheDrawGivesEachEntryItsCumulativeShareOfTotalPlusOneOutcomes) {
    RouletteData data;
    std::vector<RouletteRewardContainer> entries{RouletteRewardContainer(2), RouletteRewardContainer(3),
                                                 RouletteRewardContainer(5)};
    // The candidates point into the vector, so the winner's address minus its data gives the
    // index. The vector must not grow while they are in use.
    std::vector<RouletteRewardContainer*> candidates{&entries[0], &entries[1], &entries[2]};
    int wins[3] = {};
    // A multiple of 11, so the expected counts are whole: 30000, 30000 and 50000. Shares by weight
    // alone would be 22000, 33000 and 55000, each outside the margin of 1200.
    constexpr int Draws = 110000;
    for (int i = 0; i < Draws; ++i) ++wins[data.GetRandomSpinReward(candidates) - entries.data()];
    // 11 outcomes: 0..2 the first, 3..5 the second, 6..10 the third.
    EXPECT_NEAR(wins[0], Draws * 3 / 11, 1200);
    EXPECT_NEAR(wins[1], Draws * 3 / 11, 1200);
    EXPECT_NEAR(wins[2], Draws * 5 / 11, 1200);

    std::vector<RouletteRewardContainer*> none;
    data.SetPath("settings/TestWheel");
    try {
        data.GetRandomSpinReward(none);
        FAIL() << "an empty draw has no winner";
    } catch (const std::logic_error& error) {
        EXPECT_THAT(error.what(), HasSubstr("Randomized reward is NULL in settings/TestWheel"));
    }
}

TEST_F(RouletteTest, TheWheelAlternatesCurrencyAndContentByAmountAndKeepsTheOrderOfEqualOnes) {
    const auto entry = [](RewardType type, int amount, std::string id) {
        RouletteRewardContainer container(1);
        container.reward = Make<Reward>();
        container.reward->Type = type;
        container.reward->Amount = amount;
        container.reward->Id = std::move(id);
        return container;
    };
    const auto ids = [](const std::vector<RouletteRewardContainer>& wheel) {
        std::vector<std::string> out;
        for (const auto& e : wheel) out.push_back(e.reward->Id);
        return out;
    };
    using enum RewardType;
    // Each kind is sorted upwards by itself, then the two are dealt in turn, currency first. In
    // the second wheel currency runs out after c70, so the remaining content follows in its stored
    // order.
    EXPECT_THAT(ids(RouletteScreen::ArrangeWheel({entry(Currency, 10, "c10"), entry(Content, 5, "i5"),
                                                  entry(Currency, 30, "c30"), entry(Content, 1, "i1"),
                                                  entry(Currency, 20, "c20"), entry(Content, 2, "i2")})),
                ElementsAre("c10", "i1", "c20", "i2", "c30", "i5"));
    // Content items all have amount 0: a rebuilt wheel keeps them as they were stored.
    EXPECT_THAT(
        ids(RouletteScreen::ArrangeWheel({entry(Content, 0, "b"), entry(Content, 0, "a"), entry(Currency, 70, "c70"),
                                          entry(Content, 0, "c"), entry(Currency, 50, "c50")})),
        ElementsAre("c50", "b", "c70", "a", "c"));
}

TEST_F(RouletteTest, StoredSpinsOrderThatIsNoJsonReadsAsNone) {
    RouletteService::SetSpinsOrder({3, 0});
    EXPECT_THAT(RouletteService::SpinsOrder(), ElementsAre(3, 0));
    EXPECT_EQ(CustomPreferenceStore::GetString(RouletteService::SpinsOrderKey), "[3,0]");
    // An array cut off in the middle must give an empty order, not an exception.
    CustomPreferenceStore::SetString(RouletteService::SpinsOrderKey, "[3,");
    EXPECT_TRUE(RouletteService::SpinsOrder().empty());
}

}  // namespace

}  // namespace Inkvale::UiKit
