#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/TimeSpan.h"

namespace Inkvale {

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

/// A calendar date and time of day, from year 1 to 9999, in ticks of 100 ns, with the clock it was read on.
/// Comparing and subtracting look at the ticks alone, so both sides must be of one clock. Arithmetic stops at
/// the ends of the calendar: MinValue and MaxValue can stand for "long ago" and "never".
class DateTime {
public:
    constexpr DateTime() = default;
    constexpr explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified)
        : ticks(ticks < 0          ? 0
                : ticks > MaxTicks ? MaxTicks
                                   : ticks),
          kind(kind) {}
    /// Throws std::out_of_range for a date or time that does not exist.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);

    static constexpr DateTime MinValue() { return {}; }
    static constexpr DateTime MaxValue() { return DateTime(MaxTicks); }
    static constexpr DateTime UnixEpoch() { return DateTime(719'162 * TimeSpan::TicksPerDay, DateTimeKind::Utc); }

    /// Readings of the WallClock.
    static DateTime Now();
    static DateTime UtcNow();
    static DateTime Today() { return Now().Date(); }

    constexpr std::int64_t Ticks() const { return ticks; }
    constexpr DateTimeKind Kind() const { return kind; }

    int Year() const;
    int Month() const;
    int Day() const;
    /// 0 is Sunday.
    constexpr int DayOfWeek() const { return static_cast<int>((ticks / TimeSpan::TicksPerDay + 1) % 7); }
    constexpr int Hour() const { return TimeOfDay().Hours(); }
    constexpr int Minute() const { return TimeOfDay().Minutes(); }
    constexpr int Second() const { return TimeOfDay().Seconds(); }
    constexpr TimeSpan TimeOfDay() const { return TimeSpan::FromTicks(ticks % TimeSpan::TicksPerDay); }
    /// The midnight that began this day.
    constexpr DateTime Date() const { return *this - TimeOfDay(); }

    DateTime AddSeconds(double count) const { return *this + TimeSpan::FromSeconds(count); }
    DateTime AddMinutes(double count) const { return *this + TimeSpan::FromMinutes(count); }
    DateTime AddHours(double count) const { return *this + TimeSpan::FromHours(count); }
    DateTime AddDays(double count) const { return *this + TimeSpan::FromDays(count); }

    /// Both take a value of unspecified kind to be on the other clock.
    DateTime ToUniversalTime() const;
    DateTime ToLocalTime() const;

    /// The stored form: ticks in the low 62 bits, the kind above them. A local time is kept as its UTC instant,
    /// so it survives a change of time zone.
    std::int64_t ToBinary() const;
    /// Throws std::invalid_argument when the ticks lie outside the calendar.
    static DateTime FromBinary(std::int64_t binary);

    /// ISO 8601, as "2026-01-05T10:00:00.25Z". A local time ends in its offset, an unspecified one in nothing.
    std::string ToString() const;
    /// Reads that form, or a bare date. A text with an offset gives the local time of that instant.
    static std::optional<DateTime> TryParse(std::string_view text);

    constexpr DateTime operator+(TimeSpan span) const { return DateTime(ticks + span.Ticks(), kind); }
    constexpr DateTime operator-(TimeSpan span) const { return *this + -span; }
    constexpr TimeSpan operator-(DateTime other) const { return TimeSpan::FromTicks(ticks - other.ticks); }
    constexpr DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
    constexpr DateTime& operator-=(TimeSpan span) { return *this = *this - span; }
    constexpr bool operator==(const DateTime& other) const { return ticks == other.ticks; }
    constexpr auto operator<=>(const DateTime& other) const { return ticks <=> other.ticks; }

private:
    static constexpr std::int64_t MaxTicks = 3'652'059 * TimeSpan::TicksPerDay - 1;

    std::int64_t ticks = 0;
    DateTimeKind kind = DateTimeKind::Unspecified;
};

/// The text of ToString.
template <>
struct FieldCodec<DateTime> {
    static void Read(DateTime& value, const Json& json, FieldReader& reader);
    static Json Write(const DateTime& value);
};

}  // namespace Inkvale
