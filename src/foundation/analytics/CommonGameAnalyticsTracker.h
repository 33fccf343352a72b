#pragma once

#include <array>
#include <string>

#include "engine/base/DateTime.h"

namespace Inkvale {

/// Notes when the game came back to the foreground, and works out the days on which a returning player is counted.
class CommonGameAnalyticsTracker {
public:
    static constexpr int FirstDayRetentionHoursOffset = 4;
    static constexpr std::array RetentionsDays{1, 2};

    static void Initialize();
    static double SessionStartTimeInSeconds();

    /// The smallest date while it is unknown.
    static DateTime FirstLaunchDate();
    static void SetFirstLaunchDate(DateTime date);
    /// -1 on a day that is not counted.
    static int CurrentRetentionDay();
    static std::string RetentionEventName(int day);
    static bool IsRetentionEventAvailable(std::string_view name);
    static void SaveRetentionEvent(std::string_view name);
    /// No service takes these events.
    static void TrySendRetentionEvent() {}
};

}  // namespace Inkvale
