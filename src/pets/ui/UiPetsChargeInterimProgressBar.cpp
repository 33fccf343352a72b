/*
 * Shows the controller's current charge and vibrates while the value moves. Initialize fetches the
 * controller, listens for interim points and shows the charge; OnUpdateProgress adds Vibrate to
 * the value callback of an update. Deinitialize ends the subscription before the base cleans up.
 */
#include "pets/ui/UiPetsChargeInterimProgressBar.h"

#include "core/services/GameServices.h"
#include "core/settings/IngameData.h"
#include "core/vibration/IngameVibrationType.h"
#include "core/vibration/VibrationManager.h"
#include "engine/base/Time.h"
#include "pets/service/IPetsService.h"
#include "pets/service/PetLevelSettings.h"
#include "pets/service/PetsChargeController.h"

namespace Inkvale {

void UiPetsChargeInterimProgressBar::Initialize() {
    chargeController = GameServices::Instance()->PetsService()->ChargeController();
    chargeController->OnChargeInterimPoints.AddOnce(this,
                                                    &UiPetsChargeInterimProgressBar::Charge_OnChargeInterimPoints);
    SetBounds(PetsChargeController::MinChargePoints, chargeController->MaxChargePoints());
    const float charge = chargeController->CurrentChargePointsCount();
    UpdateProgress(charge, charge);
}

void UiPetsChargeInterimProgressBar::Deinitialize() {
    // The controller is null if Initialize has not run.
    if (chargeController) chargeController->OnChargeInterimPoints.RemoveAll(this);
    UiProgressBar::Deinitialize();
}

void UiPetsChargeInterimProgressBar::OnUpdateProgress(float from, float to, Callback<float> onValueChanged) {
    vibrationTimer = 0;
    onValueChanged += {this, &UiPetsChargeInterimProgressBar::Vibrate};
    UiProgressBar::OnUpdateProgress(from, to, onValueChanged);
}

void UiPetsChargeInterimProgressBar::Vibrate() {
    vibrationTimer += Time::DeltaTime();
    // Time adds up over the calls until it exceeds the step. With a step of 0.1 and calls 0.04
    // apart, the third call (0.12) plays, and the timer restarts at 0 without the 0.02 left over.
    if (vibrationTimer <= IngameData::Settings().pets.levelSettings->interimBarFillVibrationStep) return;
    vibrationTimer = 0;
    VibrationManager::Play(IngameVibrationType::PetSoulTrail);
}

void UiPetsChargeInterimProgressBar::Charge_OnChargeInterimPoints() {
    UpdateProgress(chargeController->CurrentChargePointsCount());
}

}  // namespace Inkvale
