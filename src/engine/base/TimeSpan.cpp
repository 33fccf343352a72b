/*
 * Converts fractional counts of a unit to whole ticks through one shared function, and stores a
 * length of time in JSON as a plain number of seconds.
 */
#include "engine/base/TimeSpan.h"

#include <algorithm>
#include <cmath>

#include "engine/base/DateTime.h"
#include "engine/base/Json.h"

namespace Inkvale {
namespace {

TimeSpan FromUnits(double count, std::int64_t ticksPerUnit) {
    // NaN would pass through the clamp, and llround has no defined result for it.
    if (std::isnan(count)) return {};
    constexpr auto limit = static_cast<double>(DateTime::MaxValue().Ticks());
    // Clamping happens while the product is still a double, so a huge count cannot overflow the
    // integer. 1.5 seconds become 15,000,000 ticks.
    return TimeSpan::FromTicks(std::llround(std::clamp(count * static_cast<double>(ticksPerUnit), -limit, limit)));
}

}  // namespace

TimeSpan TimeSpan::FromMilliseconds(double count) {
    return FromUnits(count, TicksPerMillisecond);
}
TimeSpan TimeSpan::FromSeconds(double count) {
    return FromUnits(count, TicksPerSecond);
}
TimeSpan TimeSpan::FromMinutes(double count) {
    return FromUnits(count, TicksPerMinute);
}
TimeSpan TimeSpan::FromHours(double count) {
    return FromUnits(count, TicksPerHour);
}
TimeSpan TimeSpan::FromDays(double count) {
    return FromUnits(count, TicksPerDay);
}

void FieldCodec<TimeSpan>::Read(TimeSpan& value, const Json& json, FieldReader&) {
    if (!json.IsNull()) value = TimeSpan::FromSeconds(json.AsDouble());
}

Json FieldCodec<TimeSpan>::Write(const TimeSpan& value) {
    return value.TotalSeconds();
}

}  // namespace Inkvale
