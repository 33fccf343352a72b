/*
 * Relays the steering of one pet to its listeners and remembers whether a press is in force. A
 * stage change ends the stroke as a failed finish and then asks for a reset.
 */
#include "pets/input/PetInput.h"

#include "core/services/GameServices.h"
#include "levels/controllers/ILevelControllerService.h"
#include "levels/controllers/LevelStageController.h"

namespace Inkvale {

void PetInput::Initialize() {
    GameServices::Instance()->LevelControllerService()->Stage()->OnStartChangeStage.Add(
        this, &PetInput::Stage_OnStartChangeStage);
}

void PetInput::Deinitialize() {
    GameServices::Instance()->LevelControllerService()->Stage()->OnStartChangeStage.RemoveAll(this);
}

void PetInput::InvokeOnStartDraw(Vector3 position) {
    isDrawActive = true;
    OnStartDraw.Raise(position);
}

void PetInput::InvokeOnFinishDraw(bool success, Vector3 position) {
    if (!success) isDrawActive = false;
    OnDrawFinish.Raise(success, position);
}

void PetInput::Stage_OnStartChangeStage() {
    // The failed finish comes first, so IsDrawActive is already false when the reset listeners
    // run.
    InvokeOnFinishDraw(false, Vector3(0));
    OnResetDraw.Raise();
}

}  // namespace Inkvale
