/*
 * Pins down DateTime's calendar arithmetic, its text and binary forms and the way it follows
 * WallClock. The clock's offset and set time live outside the test objects, so each test starts at
 * two hours ahead of UTC and resets the clock when done. Local times take that offset into both of
 * their stored forms.
 */
#include <gtest/gtest.h>

#include "engine/base/DateTime.h"
#include "engine/base/WallClock.h"

namespace Inkvale {
namespace {

class DateTimeTest : public testing::Test {
protected:
    void SetUp() override { WallClock::SetUtcOffset(TimeSpan(2, 0, 0)); }
    void TearDown() override { WallClock::Reset(); }
};

TEST_F(DateTimeTest, FollowsTheCalendarAndStopsAtItsEnds) {
    // 2024 is a leap year, so an hour after 23:30 on 28 February it is the 29th.
    const DateTime leap = DateTime(2024, 2, 28, 23, 30).AddHours(1);
    EXPECT_EQ(leap.ToString(), "2024-02-29T00:30:00");
    // Days count from Sunday as 0, which makes this Thursday 4.
    EXPECT_EQ(leap.DayOfWeek(), 4);
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), 621355968000000000);
    EXPECT_EQ(DateTime::MaxValue().ToString(), "9999-12-31T23:59:59.9999999");
    // Sums beyond either end stop there, even with a count of days too large for any 64-bit number
    // of ticks. A date that does not exist throws instead.
    EXPECT_EQ(DateTime::MaxValue().AddDays(1e30), DateTime::MaxValue());
    EXPECT_EQ(DateTime::MinValue().AddSeconds(-1), DateTime::MinValue());
    EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
}

TEST_F(DateTimeTest, BinaryFormKeepsTheKindAndALocalTimeKeepsItsInstant) {
    const std::int64_t noon = DateTime(2026, 1, 5, 12).Ticks();
    EXPECT_EQ(DateTime(noon).ToBinary(), noon);
    // The kind sits above the ticks in the top two bits: none for Unspecified, bit 62 for Utc.
    EXPECT_EQ(DateTime(noon, DateTimeKind::Utc).ToBinary(), noon + (1LL << 62));
    const std::int64_t local = DateTime(noon, DateTimeKind::Local).ToBinary();
    // Local sets the top bit and stores the instant in UTC, so noon at +02:00 is kept as 10:00.
    EXPECT_EQ(local, INT64_MIN + noon - 2 * TimeSpan::TicksPerHour);

    // Zero matters here: as a local time at +02:00 it lies two hours before the first tick in UTC,
    // and must still come back unchanged.
    for (const std::int64_t ticks : {std::int64_t{0}, noon, DateTime::MaxValue().Ticks()}) {
        for (const auto kind : {DateTimeKind::Unspecified, DateTimeKind::Utc, DateTimeKind::Local}) {
            const DateTime value(ticks, kind);
            EXPECT_EQ(DateTime::FromBinary(value.ToBinary()).ToString(), value.ToString());
            EXPECT_EQ(DateTime::TryParse(value.ToString()).value().ToString(), value.ToString());
        }
    }
    WallClock::SetUtcOffset(TimeSpan(-5, -30, 0));
    // The stored 10:00 UTC, less five and a half hours, reads as 04:30.
    EXPECT_EQ(DateTime::FromBinary(local).ToString(), "2026-01-05T04:30:00-05:30");
    // No kind bit is set, but the ticks lie far past those of MaxValue.
    EXPECT_THROW(DateTime::FromBinary((1LL << 62) - 1), std::invalid_argument);
}

TEST_F(DateTimeTest, RefusesMalformedText) {
    for (const char* text : {"", "2026", "2026-13-01", "2026-01-05T", "2026-01-05T24:00:00", "2026-01-05T10:00:00.",
                             "2026-01-05T10:00:00Zx", "2026-01-05T10:00:00+1"}) {
        EXPECT_FALSE(DateTime::TryParse(text)) << text;
    }
}

TEST_F(DateTimeTest, ASetClockMovesOnlyWhenAdvanced) {
    WallClock::Set(*DateTime::TryParse("2026-01-05T23:00:00Z"));
    WallClock::Advance(TimeSpan::FromSeconds(1.5));
    EXPECT_EQ(DateTime::UtcNow().ToString(), "2026-01-05T23:00:01.5Z");
    // 23:00 UTC is already 01:00 on the 6th at +02:00, and Today is the midnight before that.
    EXPECT_EQ(DateTime::Today().ToString(), "2026-01-06T00:00:00+02:00");
}

}  // namespace
}  // namespace Inkvale
