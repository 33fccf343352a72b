/*
 * Adds up, by currency, what goes into the player's balances while the controller is active, and
 * reports the running total to LevelProgressObserver. A return to the initial state sets the
 * totals to zero and reports that too, but leaves the balances alone.
 */
#include "pets/currency/LevelExtraCurrencyController.h"

#include "core/player/PlayerCurrencyData.h"
#include "core/statistics/IPlayerStatisticService.h"
#include "foundation/diagnostics/CustomDebug.h"
#include "levels/environment/LevelProgressObserver.h"

namespace Inkvale {

LevelExtraCurrencyController::LevelExtraCurrencyController(IPlayerStatisticService* playerStatisticService)
    : playerStatisticService(playerStatisticService) {}

void LevelExtraCurrencyController::Initialize() {
    // Comes before the subscription, as it makes the map's entries; the handler only logs a
    // currency that has none.
    ReturnToInitialState();
    playerStatisticService->CurrencyData()->OnCurrencyAdded.Add(
        this, &LevelExtraCurrencyController::Balances_OnCurrencyAdded);
}

void LevelExtraCurrencyController::Deinitialize() {
    playerStatisticService->CurrencyData()->OnCurrencyAdded.RemoveAll(this);
}

void LevelExtraCurrencyController::ReturnToInitialState() {
    for (const CurrencyType type : PlayerCurrencyData::PlayerTypes) {
        earnedCurrencyValues[type] = 0;
        LevelProgressObserver::TriggerSetAdditionalEarnedCurrency(type, 0);
    }
}

void LevelExtraCurrencyController::Balances_OnCurrencyAdded(CurrencyType type, float value) {
    float* earned = earnedCurrencyValues.Find(type);
    if (!earned) return CustomDebug::LogFormat("No data in {0} for {1}", "LevelExtraCurrencyController", type);

    *earned += value;
    // Reports the total, not the change: adding 5 and then 3 reports 5 and 8. A change of -2
    // lowers the total to 6 without a report, and adding 1 then reports 7.
    if (value >= 0) LevelProgressObserver::TriggerSetAdditionalEarnedCurrency(type, *earned);
}

}  // namespace Inkvale
