/*
 * Turns the end of aiming, as reported by the level's shared line input, into a shot signal. The
 * controller is looked up on construction, so the level services must exist by then.
 */
#include "shooting/weapons/modules/SimpleShotModule.h"

#include "core/services/GameServices.h"
#include "levels/controllers/ILevelControllerService.h"
#include "shooting/input/ShootersBoltreachInputLevelController.h"

namespace Inkvale {

SimpleShotModule::SimpleShotModule()
    : inputController(GameServices::Instance()->LevelControllerService()->LineInput()) {}

void SimpleShotModule::Initialize() {
    inputController->OnAimingEnded.Add(this, &SimpleShotModule::InputController_OnAimingEnded);
}

void SimpleShotModule::Deinitialize() {
    inputController->OnAimingEnded.RemoveAll(this);
}

}  // namespace Inkvale
