/*
 * Narrows the inherited ring to one pet: the base draws, while this code supplies that pet's
 * charge and asks for an update when points are applied to it.
 */
#include "pets/ui/UiPetsChargeProgressBar.h"

#include "core/services/GameServices.h"
#include "pets/service/IPetsService.h"
#include "pets/service/PetsChargeController.h"

namespace Inkvale {

void UiPetsChargeProgressBar::Initialize() {
    chargeController = GameServices::Instance()->PetsService()->ChargeController();
    chargeController->OnChargePointsApplied.AddOnce(this, &UiPetsChargeProgressBar::Charge_OnChargePointsApplied);
    // Must come after the controller is set, because the base calls StoredCharge, which here
    // dereferences it.
    UiPetsChargeIngameProgressBar::Initialize();
}

void UiPetsChargeProgressBar::Deinitialize() {
    if (chargeController) chargeController->OnChargePointsApplied.RemoveAll(this);
    UiPetsChargeIngameProgressBar::Deinitialize();
}

float UiPetsChargeProgressBar::StoredCharge() const {
    return chargeController->GetChargePoints(petSkinType);
}

void UiPetsChargeProgressBar::Charge_OnChargePointsApplied(PetSkinType skinType, float) {
    if (skinType == petSkinType) UpdateProgress(StoredCharge());
}

}  // namespace Inkvale
