/*
 * Loads the mode and index that the proposal service's controller names as current, as a sublevel,
 * and plays it. Both values come from one call, so they belong together.
 */
#include "levels/finishers/BoltreachAnimatedLevelFinisher.h"

#include "core/services/GameServices.h"
#include "gameflow/proposal/IProposalService.h"
#include "gameflow/proposal/boltreach/BoltreachProposeController.h"
#include "levels/LevelsManager.h"

namespace Inkvale {

void BoltreachAnimatedLevelFinisher::LoadNextLevelAction() {
    const auto [mode, index] =
        GameServices::Instance()->ProposalService()->BoltreachProposeController()->CurrentModeAndIndexToPlay();
    LevelsManager::Instance()->LoadLevel(mode, index, true);
    LevelsManager::Instance()->PlayLevel();
}

}  // namespace Inkvale
