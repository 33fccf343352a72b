/*
 * Waits for the bonus controller to say that the level is finished, then reports Complete after a
 * delay from the settings. Complete is the only result it gives.
 */
#include "levels/endhandlers/BonusLevelEndHandler.h"

#include "core/level/LevelResult.h"
#include "core/settings/IngameData.h"
#include "pets/bonus/BonusLevelController.h"
#include "pets/bonus/BonusLevelSettings.h"
#include "pets/service/PetLevelSettings.h"

namespace Inkvale {

BonusLevelEndHandler::BonusLevelEndHandler(BonusLevelController* bonusLevelController)
    : bonusLevelController(bonusLevelController) {}

void BonusLevelEndHandler::Initialize() {
    bonusLevelController->OnBonusLevelFinished.Add(this, &BonusLevelEndHandler::Controller_OnBonusLevelFinished);
}

void BonusLevelEndHandler::Deinitialize() {
    // Unsubscribing comes first, so that no new end can be scheduled once the pending one is
    // cancelled. An end left pending would still call this handler after the level is torn down.
    bonusLevelController->OnBonusLevelFinished.RemoveAll(this);
    CancelPendingEnd();
}

void BonusLevelEndHandler::Controller_OnBonusLevelFinished() {
    EndAfter(IngameData::Settings().bonusLevelSettings->levelEndDelay, LevelResult::Complete);
}

}  // namespace Inkvale
