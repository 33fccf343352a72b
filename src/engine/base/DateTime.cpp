#include "engine/base/DateTime.h"

#include <chrono>
#include <stdexcept>

#include <fmt/core.h>

#include "engine/base/FieldReader.h"
#include "engine/base/WallClock.h"

namespace Inkvale {
namespace {

constexpr int KindShift = 62;
constexpr std::int64_t TicksCeiling = std::int64_t{1} << KindShift;
constexpr std::uint64_t TicksMask = TicksCeiling - 1;
constexpr std::int64_t EpochDay = DateTime::UnixEpoch().Ticks() / TimeSpan::TicksPerDay;

std::chrono::year_month_day CalendarDay(DateTime value) {
    return std::chrono::sys_days(std::chrono::days(value.Ticks() / TimeSpan::TicksPerDay - EpochDay));
}

std::optional<std::int64_t> TicksOf(int year, int month, int day, int hour, int minute, int second) {
    const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
    if (!within(year, 1, 9999) || !within(month, 1, 12) || !within(day, 1, 31)) return std::nullopt;
    if (!within(hour, 0, 23) || !within(minute, 0, 59) || !within(second, 0, 59)) return std::nullopt;
    const auto date = std::chrono::year(year) / month / day;
    if (!date.ok()) return std::nullopt;
    const std::int64_t days = std::chrono::sys_days(date).time_since_epoch().count() + EpochDay;
    return days * TimeSpan::TicksPerDay + TimeSpan(hour, minute, second).Ticks();
}

/// The offset belongs to an instant, which is what is being looked for: guess once, then correct.
TimeSpan OffsetOfLocal(DateTime local) {
    return WallClock::UtcOffset(local - WallClock::UtcOffset(local));
}

/// Reads fixed-width fields off the front of a text and remembers whether all were there.
struct Scanner {
    std::string_view rest;
    bool isValid = true;

    bool AtDigit() const { return !rest.empty() && rest.front() >= '0' && rest.front() <= '9'; }

    bool Skip(char expected) {
        if (!rest.starts_with(expected)) return false;
        rest.remove_prefix(1);
        return true;
    }

    int Number(int digits) {
        int value = 0;
        for (; digits > 0 && AtDigit(); --digits, rest.remove_prefix(1)) value = value * 10 + (rest.front() - '0');
        isValid = isValid && digits == 0;
        return value;
    }

    int NumberAfter(char separator) {
        isValid = Skip(separator) && isValid;
        return Number(2);
    }

    std::int64_t Fraction() {
        std::int64_t ticks = 0;
        if (!Skip('.')) return ticks;
        isValid = isValid && AtDigit();
        for (std::int64_t unit = TimeSpan::TicksPerSecond / 10; AtDigit(); unit /= 10) ticks += unit * Number(1);
        return ticks;
    }
};

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind) : kind(kind) {
    const auto found = TicksOf(year, month, day, hour, minute, second);
    if (!found) {
        throw std::out_of_range(fmt::format("No such date: {}-{}-{} {}:{}:{}", year, month, day, hour, minute, second));
    }
    ticks = *found;
}

DateTime DateTime::Now() {
    return WallClock::Now();
}
DateTime DateTime::UtcNow() {
    return WallClock::UtcNow();
}

int DateTime::Year() const {
    return static_cast<int>(CalendarDay(*this).year());
}
int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDay(*this).month()));
}
int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDay(*this).day()));
}

DateTime DateTime::ToUniversalTime() const {
    if (kind == DateTimeKind::Utc) return *this;
    return DateTime(ticks - OffsetOfLocal(*this).Ticks(), DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
    if (kind == DateTimeKind::Local) return *this;
    return DateTime(ticks + WallClock::UtcOffset(*this).Ticks(), DateTimeKind::Local);
}

std::int64_t DateTime::ToBinary() const {
    const std::int64_t stored = kind == DateTimeKind::Local ? ticks - OffsetOfLocal(*this).Ticks() : ticks;
    const std::uint64_t kindBits = static_cast<std::uint64_t>(kind) << KindShift;
    return static_cast<std::int64_t>((static_cast<std::uint64_t>(stored) & TicksMask) | kindBits);
}

DateTime DateTime::FromBinary(std::int64_t binary) {
    const bool isLocal = binary < 0;
    auto stored = static_cast<std::int64_t>(static_cast<std::uint64_t>(binary) & TicksMask);
    // The UTC instant of a local time can lie up to a day outside the calendar; one before it was stored wrapped.
    if (isLocal && stored > TicksCeiling - TimeSpan::TicksPerDay) stored -= TicksCeiling;
    if (stored > MaxTicks + (isLocal ? TimeSpan::TicksPerDay : 0)) {
        throw std::invalid_argument(fmt::format("{} is not the binary form of a date", binary));
    }
    if (isLocal) return DateTime(stored + WallClock::UtcOffset(DateTime(stored)).Ticks(), DateTimeKind::Local);
    return DateTime(stored, binary >= TicksCeiling ? DateTimeKind::Utc : DateTimeKind::Unspecified);
}

std::string DateTime::ToString() const {
    std::string text =
        fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", Year(), Month(), Day(), Hour(), Minute(), Second());
    if (const std::int64_t fraction = ticks % TimeSpan::TicksPerSecond; fraction != 0) {
        text += fmt::format(".{:07}", fraction);
        text.erase(text.find_last_not_of('0') + 1);
    }
    if (kind == DateTimeKind::Utc) text += 'Z';
    if (kind == DateTimeKind::Local) {
        const TimeSpan offset = OffsetOfLocal(*this);
        const TimeSpan size = offset.Duration();
        text += fmt::format("{}{:02}:{:02}", offset.Ticks() < 0 ? '-' : '+', size.Hours(), size.Minutes());
    }
    return text;
}

std::optional<DateTime> DateTime::TryParse(std::string_view text) {
    Scanner scanner{text};
    const int year = scanner.Number(4);
    const int month = scanner.NumberAfter('-');
    const int day = scanner.NumberAfter('-');
    const bool hasTime = !scanner.rest.empty();
    const int hour = hasTime ? scanner.NumberAfter('T') : 0;
    const int minute = hasTime ? scanner.NumberAfter(':') : 0;
    const int second = hasTime ? scanner.NumberAfter(':') : 0;
    const auto whole = TicksOf(year, month, day, hour, minute, second);
    if (!whole) return std::nullopt;

    DateTime value(*whole + scanner.Fraction());
    if (scanner.Skip('Z')) {
        value.kind = DateTimeKind::Utc;
    } else if (const int sign = scanner.Skip('+') ? 1 : scanner.Skip('-') ? -1 : 0; sign != 0) {
        const int hours = scanner.Number(2);
        const int minutes = scanner.NumberAfter(':');
        const std::int64_t instant = value.ticks - sign * TimeSpan(hours, minutes, 0).Ticks();
        value = DateTime(instant + WallClock::UtcOffset(DateTime(instant)).Ticks(), DateTimeKind::Local);
    }
    if (!scanner.isValid || !scanner.rest.empty()) return std::nullopt;
    return value;
}

void FieldCodec<DateTime>::Read(DateTime& value, const Json& json, FieldReader& reader) {
    if (json.IsNull()) return;
    const std::optional<DateTime> parsed = DateTime::TryParse(json.AsString());
    if (!parsed) reader.Fail("expected a date, such as 2026-01-05T10:00:00Z");
    value = *parsed;
}

Json FieldCodec<DateTime>::Write(const DateTime& value) {
    return value.ToString();
}

}  // namespace Inkvale
