/*
 * Derives the current time from the system clock or a stopped instant, plus a shift, and the UTC
 * offset from the system's zone or a fixed one. One mutex guards the overrides; readers copy them
 * and let go of it before computing.
 */
#include "engine/base/WallClock.h"

#include <chrono>
#include <ctime>
#include <mutex>

namespace Inkvale {
namespace {

struct Overrides {
    std::optional<DateTime> stoppedAt;
    TimeSpan shift;
    std::optional<TimeSpan> utcOffset;
};

constinit std::mutex mutex;
constinit Overrides overrides;

Overrides CurrentOverrides() {
    const std::scoped_lock lock(mutex);
    return overrides;
}

DateTime SystemUtcNow() {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, TimeSpan::TicksPerSecond>>;
    const auto sinceEpoch = std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
    return DateTime::UnixEpoch() + TimeSpan::FromTicks(sinceEpoch.count());
}

}  // namespace

DateTime WallClock::UtcNow() {
    const Overrides current = CurrentOverrides();
    // The shift counts in both modes: stopped at 12:00 and advanced by 5 minutes, the clock stays
    // at 12:05.
    return (current.stoppedAt ? *current.stoppedAt : SystemUtcNow()) + current.shift;
}

TimeSpan WallClock::UtcOffset(DateTime instant) {
    if (const auto fixed = CurrentOverrides().utcOffset) return *fixed;
    const std::time_t seconds = (instant - DateTime::UnixEpoch()).Ticks() / TimeSpan::TicksPerSecond;
    std::tm local{};
    if (!localtime_r(&seconds, &local)) return {};
    // Whole minutes, as the text form writes them: before time zones, offsets had seconds too.
    return {0, static_cast<int>(local.tm_gmtoff / 60), 0};
}

void WallClock::Set(DateTime instant) {
    // Converted before locking, as the mutex is not recursive and a conversion that asked for the
    // offset would lock it again.
    const DateTime utc = instant.Kind() == DateTimeKind::Local ? instant.ToUniversalTime()
                                                               : DateTime(instant.Ticks(), DateTimeKind::Utc);
    const std::scoped_lock lock(mutex);
    overrides.stoppedAt = utc;
    // An older shift would move the clock off the given instant.
    overrides.shift = {};
}

void WallClock::Advance(TimeSpan span) {
    const std::scoped_lock lock(mutex);
    overrides.shift += span;
}

void WallClock::SetUtcOffset(std::optional<TimeSpan> offset) {
    const std::scoped_lock lock(mutex);
    overrides.utcOffset = offset;
}

void WallClock::Reset() {
    const std::scoped_lock lock(mutex);
    overrides = {};
}

}  // namespace Inkvale
