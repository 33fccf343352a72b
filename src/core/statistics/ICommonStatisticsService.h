#pragma once

#include "core/enums/GameMode.h"
#include "engine/base/DateTime.h"
#include "engine/base/Event.h"

namespace Inkvale {

/// The stored counters of sessions, matches and levels.
class ICommonStatisticsService {
public:
    virtual ~ICommonStatisticsService() = default;

    /// These two are one stored number, so it counts both starts of the game and starts of sublevels.
    virtual int SessionCount() const = 0;
    virtual int MatchesCount() const = 0;
    /// True only until the first level is loaded.
    virtual bool IsFirstLaunch() const = 0;
    virtual DateTime FirstLaunchDateTime() const = 0;
    /// Levels started.
    virtual int LevelsCount() const = 0;
    virtual int TodayMatchesCount() const = 0;
    virtual DateTime TodayMatchesCountDate() const = 0;
    /// Neither counts the levels of the aiming modes.
    virtual int UniqueLevelsFinishedCount() const = 0;
    virtual int LevelsFinishedCount() const = 0;

    virtual int GetLevelsFinishedCount(GameMode mode) const = 0;
    virtual void SetLevelsFinishedCount(GameMode mode, int value) = 0;
    /// Counts one more level of the mode finished, as an accomplished whole level is.
    virtual void CountFinishedLevel(GameMode mode) = 0;
    void ResetLevelsFinishedCount(GameMode mode) { SetLevelsFinishedCount(mode, 0); }

    /// Raised when a level is accomplished, after it was counted.
    Event<> OnLevelUp;
};

}  // namespace Inkvale
