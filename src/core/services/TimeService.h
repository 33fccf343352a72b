#pragma once

#include "core/services/ITimeServices.h"
#include "core/statistics/StatisticsTimer.h"
#include "core/timers/Timer.h"

namespace Inkvale {

class ILevelEnvironment;

enum class LevelState;

/// Times each played sublevel, and owns the count of the minutes spent in the game.
class TimeService final : public Object, public ITimeServices {
public:
    TimeService(IBackgroundService* backgroundService, ILevelEnvironment* levelEnvironment);

    int LevelTimeInSeconds() const override { return static_cast<int>(levelTimer.RoundedValue()); }

private:
    void Level_OnLevelStateChanged(LevelState state);

    Ref<ILevelEnvironment> levelEnvironment;
    Timer levelTimer;
    StatisticsTimer statisticsTimer;
};

}  // namespace Inkvale
