/*
 * Grants and withdraws the right to draw in a bonus level. A slowdown grants it, and a fired
 * stroke or the end of the stage takes it away. In other levels it subscribes to nothing, and
 * `IsAimingAvailable` always says yes.
 */
#include "shooting/input/BonusLevelShooterInputHelper.h"

#include "core/level/ILevelEnvironment.h"
#include "core/level/LevelContext.h"
#include "core/services/GameServices.h"
#include "pets/bonus/BonusLevelController.h"
#include "shooting/input/ShooterInput.h"
#include "shooting/input/ShootersInputLevelController.h"

namespace Inkvale {

void BonusLevelShooterInputHelper::Initialize() {
    // Nobody may draw in a bonus level until the first slowdown.
    canAim = false;
    isComponentEnabled = GameServices::Instance()->LevelEnvironment()->Context()->isBonusLevel;
    if (!isComponentEnabled) return;
    bonusLevelController->OnDecelerationBegin.Add(this, &BonusLevelShooterInputHelper::BonusLevel_OnDecelerationBegin);
    bonusLevelController->OnStageEnded.Add(this, &BonusLevelShooterInputHelper::BonusLevel_OnStageEnded);
    ShootersInputLevelController::OnDrawFinish.Add(this, &BonusLevelShooterInputHelper::ShootersInput_OnDrawFinish);
    ShooterInput::OnDrawingCanceled.Add(this, &BonusLevelShooterInputHelper::ShooterInput_OnDrawingCanceled);
}

void BonusLevelShooterInputHelper::Deinitialize() {
    // Goes by the answer that `Initialize` stored and not by the context, so that exactly the
    // subscriptions made there are undone.
    if (!isComponentEnabled) return;
    bonusLevelController->OnDecelerationBegin.RemoveAll(this);
    bonusLevelController->OnStageEnded.RemoveAll(this);
    ShootersInputLevelController::OnDrawFinish.RemoveAll(this);
    ShooterInput::OnDrawingCanceled.RemoveAll(this);
}

void BonusLevelShooterInputHelper::ShootersInput_OnDrawFinish(Shooter*, bool success, Vector2) {
    // A stroke too short to fire is reported as cancelled just before this, and keeps the right to draw.
    if (success && !wasCanceled) canAim = false;
    // A cancel counts for one finish only. Left set, it would let the next fired stroke keep the
    // right to draw.
    wasCanceled = false;
}

}  // namespace Inkvale
