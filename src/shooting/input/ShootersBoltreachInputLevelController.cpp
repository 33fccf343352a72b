/*
 * Feeds raw touches to the input of a single shooter in levels of a Boltreach mode. `AddShooter`
 * builds that input, and the touch handlers pass each phase of the touch on to it; before that
 * they do nothing, since each tests the pointer first. The subscriptions last from
 * `CustomInitialize` to `CustomDeinitialize`, which also drops the input and so makes room for
 * another shooter.
 */
#include "shooting/input/ShootersBoltreachInputLevelController.h"

#include "core/level/GameModeExtension.h"
#include "core/level/ILevelEnvironment.h"
#include "core/level/LevelContext.h"
#include "core/services/GameServices.h"
#include "presentation/input/TouchManager.h"
#include "shooting/input/ShooterInput.h"
#include "shooting/shooter/Shooter.h"

namespace Inkvale {

bool ShootersBoltreachInputLevelController::IsControllerEnabled() const {
    const Ref<LevelContext> context = GameServices::Instance()->LevelEnvironment()->Context();
    return context && GameModeExtension::IsBoltreachLiveOps(context->mode);
}

void ShootersBoltreachInputLevelController::AddShooter(Shooter* shooter) {
    // Once an input exists, a further shooter returns here and gets no input module from this
    // controller.
    if (shooterInput || !IsControllerEnabled()) return;
    shooterInput = Make<ShooterInput>(shooter->transform->Position());
    shooterInput->Initialize();
    shooter->SetInputModule(shooterInput);
}

void ShootersBoltreachInputLevelController::CustomInitialize() {
    TouchManager::OnBegan.Add(this, &ShootersBoltreachInputLevelController::Touch_OnBegan);
    TouchManager::OnMove.Add(this, &ShootersBoltreachInputLevelController::Touch_OnMove);
    TouchManager::OnEnded.Add(this, &ShootersBoltreachInputLevelController::Touch_OnEnded);
}

void ShootersBoltreachInputLevelController::CustomDeinitialize() {
    TouchManager::OnBegan.RemoveAll(this);
    TouchManager::OnMove.RemoveAll(this);
    TouchManager::OnEnded.RemoveAll(this);
    if (shooterInput) shooterInput->Deinitialize();
    shooterInput = nullptr;
}

void ShootersBoltreachInputLevelController::Touch_OnBegan(Vector2 position) {
    if (shooterInput) shooterInput->InvokeOnStartDraw(position);
}

void ShootersBoltreachInputLevelController::Touch_OnMove(Vector2 position) {
    if (shooterInput) shooterInput->InvokeOnDraw(position);
}

void ShootersBoltreachInputLevelController::Touch_OnEnded(bool success, Vector2 position) {
    if (!shooterInput) return;
    shooterInput->InvokeOnFinishDraw(success, position);
    // A cancelled touch still ends the stroke above, but is not announced as an aim. Listeners run
    // after the shooter's input has finished.
    if (success) OnAimingEnded.Raise();
}

}  // namespace Inkvale
