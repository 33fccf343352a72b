/*
 * Passes on the end of its shooter's stroke as a shot signal, but only when the stroke succeeded.
 * Shot raises the same signal directly, without that check.
 */
#include "shooting/weapons/modules/QueueShotModule.h"

#include "shooting/input/ShooterInput.h"

namespace Inkvale {

QueueShotModule::QueueShotModule(ShooterInput* shooterInput) : shooterInput(shooterInput) {}

void QueueShotModule::Initialize() {
    shooterInput->OnDrawFinish.Add(this, &QueueShotModule::ShooterInput_OnDrawFinish);
}

void QueueShotModule::Deinitialize() {
    shooterInput->OnDrawFinish.RemoveAll(this);
}

void QueueShotModule::ShooterInput_OnDrawFinish(bool isSuccess, Vector2) {
    if (isSuccess) Shot();
}

}  // namespace Inkvale
