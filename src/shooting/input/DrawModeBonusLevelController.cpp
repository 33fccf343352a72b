/*
 * Prepares a bonus level for a new stroke by resetting the projectile controller alone and then
 * reporting `Playing`. It neither calls `ResetInPlace` nor reports `ReturnToInitial`, so the
 * level's objects stay as they are.
 */
#include "shooting/input/DrawModeBonusLevelController.h"

#include "core/level/LevelContext.h"
#include "core/level/LevelState.h"
#include "core/services/GameServices.h"
#include "levels/controllers/ILevelControllerService.h"
#include "levels/controllers/LevelProjectileController.h"

namespace Inkvale {

bool DrawModeBonusLevelController::IsFor(const LevelContext& context) const {
    return context.isBonusLevel && !context.isBossLevel;
}

void DrawModeBonusLevelController::ShootersInputLevelController_OnStartDraw() {
    GameServices::Instance()->LevelControllerService()->Projectile()->ReturnToInitialState();
    InvokeLevelStateChangedEvent(LevelState::Playing);
}

}  // namespace Inkvale
