/*
 * Prepares a boss level for a new stroke by resetting in place, between reports of
 * `ReturnToInitial` and `Playing`. Objects marked for a hard return are passed over by
 * `ResetInPlace` and created by nobody here.
 */
#include "shooting/input/DrawModeBossLevelController.h"

#include "core/level/LevelContext.h"
#include "core/level/LevelState.h"

namespace Inkvale {

bool DrawModeBossLevelController::IsFor(const LevelContext& context) const {
    return context.isBossLevel && !context.isBonusLevel;
}

void DrawModeBossLevelController::ShootersInputLevelController_OnStartDraw() {
    InvokeLevelStateChangedEvent(LevelState::ReturnToInitial);
    ResetInPlace();
    InvokeLevelStateChangedEvent(LevelState::Playing);
}

}  // namespace Inkvale
