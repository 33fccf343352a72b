/*
 * Keeps a length of time as one signed 64-bit tick count, from which the parts and totals are
 * computed on demand. Construction from integers and arithmetic are exact and constexpr, while the
 * factories that take a double round to a tick. The codec at the end lets a length be stored as a
 * field.
 */
#pragma once

#include <compare>
#include <cstdint>

namespace Inkvale {

class FieldReader;
class Json;
// Declared only, so that the specialization below needs no JSON header.
template <class T>
struct FieldCodec;

/// A signed length of wall-clock time, in ticks of 100 ns.
class TimeSpan {
public:
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 1000 * TicksPerMillisecond;
    static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;

    constexpr TimeSpan() = default;
    constexpr TimeSpan(int hours, int minutes, int seconds) : TimeSpan(0, hours, minutes, seconds) {}
    // The 64-bit unit constants widen each int before it is multiplied. Parts may exceed their
    // clock range: 90 minutes read back as 1 hour and 30 minutes.
    constexpr TimeSpan(int days, int hours, int minutes, int seconds)
        : ticks(days * TicksPerDay + hours * TicksPerHour + minutes * TicksPerMinute + seconds * TicksPerSecond) {}

    static constexpr TimeSpan Zero() { return {}; }
    static constexpr TimeSpan FromTicks(std::int64_t ticks) {
        TimeSpan span;
        span.ticks = ticks;
        return span;
    }
    /// These round to a tick. NaN gives zero, and a length beyond the calendar's whole range is cut to it.
    static TimeSpan FromMilliseconds(double count);
    static TimeSpan FromSeconds(double count);
    static TimeSpan FromMinutes(double count);
    static TimeSpan FromHours(double count);
    static TimeSpan FromDays(double count);

    constexpr std::int64_t Ticks() const { return ticks; }

    /// The parts as a clock shows them; each has the sign of the whole.
    constexpr int Days() const { return static_cast<int>(ticks / TicksPerDay); }
    // Division and remainder both truncate toward zero: minus 90 minutes give -1 here and -30 in
    // Minutes, and 25 hours give 1 here and 1 in Days.
    constexpr int Hours() const { return static_cast<int>(ticks / TicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(ticks / TicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(ticks / TicksPerSecond % 60); }
    constexpr int Milliseconds() const { return static_cast<int>(ticks / TicksPerMillisecond % 1000); }

    // The whole length in one unit, so 90 minutes are 1.5 hours. Ticks become a double before the
    // division, or the fraction would be lost; beyond 2^53 ticks, about 28 years, that conversion
    // may round.
    constexpr double TotalDays() const { return static_cast<double>(ticks) / TicksPerDay; }
    constexpr double TotalHours() const { return static_cast<double>(ticks) / TicksPerHour; }
    constexpr double TotalMinutes() const { return static_cast<double>(ticks) / TicksPerMinute; }
    constexpr double TotalSeconds() const { return static_cast<double>(ticks) / TicksPerSecond; }
    constexpr double TotalMilliseconds() const { return static_cast<double>(ticks) / TicksPerMillisecond; }

    /// The length without its sign.
    constexpr TimeSpan Duration() const { return ticks < 0 ? -*this : *this; }

    // The lowest 64-bit count has no positive counterpart, so it must not be negated; Duration
    // shares this limit.
    constexpr TimeSpan operator-() const { return FromTicks(-ticks); }
    constexpr TimeSpan operator+(TimeSpan other) const { return FromTicks(ticks + other.ticks); }
    constexpr TimeSpan operator-(TimeSpan other) const { return FromTicks(ticks - other.ticks); }
    constexpr TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    constexpr TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
    // The defaulted comparison also supplies ==, and orders negative lengths before zero.
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    std::int64_t ticks = 0;
};

/// A number of seconds.
template <>
struct FieldCodec<TimeSpan> {
    static void Read(TimeSpan& value, const Json& json, FieldReader& reader);
    static Json Write(const TimeSpan& value);
};

}  // namespace Inkvale
