/*
 * Loads and starts a level of the configured first mode, at the index the player's data holds for
 * that mode, and then reports the launch as done.
 */
#include "app/startup/FirstEnterLauncher.h"

#include "core/player/PlayerData.h"
#include "core/services/GameServices.h"
#include "core/settings/GameModesInfo.h"
#include "core/settings/IngameData.h"
#include "core/statistics/IPlayerStatisticService.h"
#include "engine/base/Log.h"
#include "levels/LevelsManager.h"

namespace Inkvale {

void FirstEnterLauncher::Launch(Callback<> onLaunched) const {
    const GameMode mode = IngameData::Settings().modesInfo->firstModeToPlay;
    const int index = GameServices::Instance()->PlayerStatisticService()->PlayerData()->GetModeCurrentIndex(mode);
    LevelsManager::Instance()->LoadLevel(mode, index, false);
    LevelsManager::Instance()->PlayLevel();
    for (int step = 1; step <= 3; ++step) Log::Info("[First Launch] step {}", step);
    // Runs within this same call, once PlayLevel has returned, so it does not wait for the level
    // to be finished.
    onLaunched();
}

}  // namespace Inkvale
