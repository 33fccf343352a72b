/*
 * Loads the menu scene for the mode the player last played, then forces the main menu screen up
 * and passes it the caller's callback instead of calling it here.
 */
#include "app/startup/CommonLauncher.h"

#include "core/player/PlayerData.h"
#include "core/services/GameServices.h"
#include "core/statistics/IPlayerStatisticService.h"
#include "levels/LevelsManager.h"
#include "presentation/screens/UiScreenManager.h"

namespace Inkvale {

void CommonLauncher::Launch(Callback<> onLaunched) const {
    const GameMode mode = GameServices::Instance()->PlayerStatisticService()->PlayerData()->LastPlayedMode();
    LevelsManager::Instance()->LoadScene(mode, GameMode::MenuScene);
    Ui::UiScreenManager::Instance()->ForceShowScreen(ScreenType::MainMenu, onLaunched);
}

}  // namespace Inkvale
