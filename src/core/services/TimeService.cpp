/*
 * Runs the level timer between two level states, and initializes the statistics timer at
 * construction.
 */
#include "core/services/TimeService.h"

#include "core/level/ILevelEnvironment.h"
#include "core/level/LevelStateEvents.h"

namespace Inkvale {

TimeService::TimeService(IBackgroundService* backgroundService, ILevelEnvironment* levelEnvironment)
    : levelEnvironment(levelEnvironment), statisticsTimer(backgroundService) {
    statisticsTimer.Initialize();
    LevelStateEvents::OnChanged.Add(this, &TimeService::Level_OnLevelStateChanged);
}

void TimeService::Level_OnLevelStateChanged(LevelState state) {
    const LevelContext* context = levelEnvironment->Context();
    // Leaves the timer as it is, so the last timed value can still be read.
    if (context == nullptr || context->isSceneMode) return;
    if (state == LevelState::Initialized) {
        // Resets here as well as starting, since a sublevel may end without reaching Finished.
        levelTimer.Reset();
        levelTimer.Start();
    } else if (state == LevelState::Finished) {
        levelTimer.Stop();
    }
}

}  // namespace Inkvale
