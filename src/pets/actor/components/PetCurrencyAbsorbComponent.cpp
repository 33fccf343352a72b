/*
 * Listens to the level between Activate and Deactivate, and hands the pet's visual to the currency
 * controller as the thing that absorbs.
 */
#include "pets/actor/components/PetCurrencyAbsorbComponent.h"

#include "core/services/GameServices.h"
#include "levels/Level.h"
#include "levels/controllers/ILevelControllerService.h"
#include "pets/actor/PetSkinLink.h"
#include "pets/currency/CurrencyObjectsLevelController.h"

namespace Inkvale {

void PetCurrencyAbsorbComponent::Activate() {
    Level::OnLevelStateChanged.Add(this, &PetCurrencyAbsorbComponent::Level_OnLevelStateChanged);
}

void PetCurrencyAbsorbComponent::Deactivate() {
    Level::OnLevelStateChanged.RemoveAll(this);
}

void PetCurrencyAbsorbComponent::Level_OnLevelStateChanged(LevelState state) {
    // Other states pass unused, and the visual is looked up only now, so it is the current one.
    if (state == LevelState::AllTargetsHitted)
        GameServices::Instance()->LevelControllerService()->CurrencyObjectsLevelController()->AbsorbAllCurrencyObjects(
            Visual());
}

}  // namespace Inkvale
