/*
 * Reports one skull for each kill where the pay rules ask for it, and keeps count of what it
 * reported. A reload, or a skip found as play ends, takes that count back in one amount.
 */
#include "pets/currency/LevelSkullCollectController.h"

#include <utility>

#include "core/enums/CurrencyType.h"
#include "core/level/ILevelEnvironment.h"
#include "core/services/GameServices.h"
#include "levels/Level.h"
#include "levels/environment/LevelPayRules.h"
#include "levels/environment/LevelProgress.h"
#include "levels/environment/LevelProgressObserver.h"

namespace Inkvale {

void LevelSkullCollectController::Initialize() {
    // Set directly rather than through ReturnToInitialState, so starting a level reports no
    // removal.
    earned = 0;
    Level::OnLevelStateChanged.Add(this, &LevelSkullCollectController::Level_OnLevelStateChanged);
    LevelProgressObserver::OnLevelStateChanged.Add(this, &LevelSkullCollectController::Progress_OnResult);
    LevelProgressObserver::OnKillEnemy.Add(this, &LevelSkullCollectController::Progress_OnKillEnemy);
}

void LevelSkullCollectController::Deinitialize() {
    Level::OnLevelStateChanged.RemoveAll(this);
    LevelProgressObserver::OnLevelStateChanged.RemoveAll(this);
    LevelProgressObserver::OnKillEnemy.RemoveAll(this);
}

void LevelSkullCollectController::ReturnToInitialState() {
    // The count is zero before the report goes out: after three kills the first return removes 3,
    // and a second one removes 0.
    LevelProgressObserver::TriggerRemoveCollectedCurrency(CurrencyType::Skulls, std::exchange(earned, 0.0f));
}

void LevelSkullCollectController::Progress_OnKillEnemy() {
    // Checked before counting, so the count stays equal to the skulls reported.
    if (!LevelPayRules::PaysForEachKill(CurrencyType::Skulls)) return;
    ++earned;
    LevelProgressObserver::TriggerCurrencyCollect(CurrencyType::Skulls, 1);
}

void LevelSkullCollectController::Level_OnLevelStateChanged(LevelState state) {
    // The skip is looked up only once play has ended; with other results the skulls are kept.
    if (state == LevelState::EndPlaying &&
        LevelResultExtension::IsSkipped(GameServices::Instance()->LevelEnvironment()->Progress()->LevelResultState()))
        ReturnToInitialState();
}

void LevelSkullCollectController::Progress_OnResult(LevelResult result) {
    if (result == LevelResult::Reload) ReturnToInitialState();
}

}  // namespace Inkvale
