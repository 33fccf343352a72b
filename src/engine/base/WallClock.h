#pragma once

#include <optional>

#include "engine/base/DateTime.h"

namespace Inkvale {

/// The date and time of the outside world: the system's, until a test or the driver sets its own.
/// Safe on any thread.
class WallClock {
public:
    static DateTime UtcNow();
    static DateTime Now() { return UtcNow().ToLocalTime(); }
    /// Local time minus UTC at the given UTC instant.
    static TimeSpan UtcOffset(DateTime instant);

    /// Stops the clock at this UTC instant: from then on only Advance moves it.
    static void Set(DateTime instant);
    /// Moves the clock, stopped or running, forwards or back.
    static void Advance(TimeSpan span);
    /// Fixes the time zone; none gives the system's back.
    static void SetUtcOffset(std::optional<TimeSpan> offset);
    /// Follows the system's clock and time zone again.
    static void Reset();
};

}  // namespace Inkvale
