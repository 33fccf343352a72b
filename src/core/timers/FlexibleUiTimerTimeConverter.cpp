/*
 * Picks the largest unit that is at least one and writes it with the unit below, cutting off the
 * rest: 29 hours and 59 minutes give "1d:5h". A timer that is not active has zero left and gives
 * "0s".
 */
#include "core/timers/FlexibleUiTimerTimeConverter.h"

#include "core/timers/RealtimeTimer.h"

namespace Inkvale {

std::string FlexibleUiTimerTimeConverter::Convert(const RealtimeTimer& timer) const {
    const TimeSpan left = timer.TimeLeft();
    if (left.Days() >= 1) return fmt::format("{0}d:{1}h", left.Days(), left.Hours());
    if (left.Hours() >= 1) return fmt::format("{0}h:{1}m", left.Hours(), left.Minutes());
    if (left.Minutes() >= 1) return fmt::format("{0}m:{1}s", left.Minutes(), left.Seconds());
    return fmt::format("{0}s", left.Seconds());
}

}  // namespace Inkvale
