#include "events/boltreach/BoltreachAnimatedLevelFinisher.h"

#include "levels/LevelsManager.h"
#include "levels/finishers/FinisherSteps.h"
#include "levels/finishers/LevelFinishRoutes.h"

namespace Inkvale {

void BoltreachAnimatedLevelFinisher::LoadNextLevelAction() {
    const std::optional<std::pair<GameMode, int>> next = LevelFinishRoutes::FindNextSublevel();
    // Without a route through the aiming modes, the sublevel goes on in the mode last played.
    if (!next) return FinisherSteps::PlayCurrentLevel(FinisherSteps::LastPlayedMode(), true);
    LevelsManager::Instance()->LoadLevel(next->first, next->second, true);
    LevelsManager::Instance()->PlayLevel();
}

}  // namespace Inkvale
