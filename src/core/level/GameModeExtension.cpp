/*
 * Forwards each question about a mode to the player's own statistics or to the common ones, both
 * reached through `GameServices` on every call. Nothing is cached here, so an answer is as fresh
 * as the service that gives it, and the services must exist before the first call.
 */
#include "core/level/GameModeExtension.h"

#include "core/player/PlayerData.h"
#include "core/player/PlayerModesData.h"
#include "core/services/GameServices.h"
#include "core/statistics/ICommonStatisticsService.h"
#include "core/statistics/IPlayerStatisticService.h"

namespace Inkvale {

bool GameModeExtension::IsModeOpen(GameMode mode) {
    return GameServices::Instance()->PlayerStatisticService()->ModesData()->IsModeOpen(mode);
}

int GameModeExtension::GetCurrentLevelIndex(GameMode mode) {
    return GameServices::Instance()->PlayerStatisticService()->PlayerData()->GetModeCurrentIndex(mode);
}

int GameModeExtension::GetFinishedLevels(GameMode mode) {
    return GameServices::Instance()->CommonStatisticService()->GetLevelsFinishedCount(mode);
}

void GameModeExtension::ResetFinishedLevels(GameMode mode) {
    GameServices::Instance()->CommonStatisticService()->ResetLevelsFinishedCount(mode);
}

// With 4 levels finished, an open mode shows "5".
std::string GameModeExtension::UiHeaderText(GameMode mode) {
    return IsModeOpen(mode) ? std::to_string(GetFinishedLevels(mode) + 1) : "";
}

}  // namespace Inkvale
