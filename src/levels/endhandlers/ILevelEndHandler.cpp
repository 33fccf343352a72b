/*
 * Schedules the report of a level's end under the handler itself as target, which is how a cancel
 * finds it again.
 */
#include "levels/endhandlers/ILevelEndHandler.h"

#include "foundation/scheduling/Scheduler.h"

namespace Inkvale {

void ILevelEndHandler::EndAfter(float delay, LevelResult result) {
    Scheduler::Instance()->CallMethodWithDelay(
        this, [this, result] { OnEnded.Raise(result); }, delay);
}

void ILevelEndHandler::CancelPendingEnd() {
    // Drops everything scheduled for this handler, so also the delayed Win of TargetsEndHandler,
    // not just an end set by EndAfter.
    Scheduler::Instance()->UnscheduleAllMethodForTarget(this);
}

}  // namespace Inkvale
