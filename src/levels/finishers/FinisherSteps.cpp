/*
 * Holds the shared moves between a level's end and the next screen: an advertisement, the menu, or
 * another level. They keep no state of their own and work through the global services, the level
 * manager and the screen manager.
 */
#include "levels/finishers/FinisherSteps.h"

#include "core/level/GameModeExtension.h"
#include "core/player/PlayerData.h"
#include "core/services/GameServices.h"
#include "core/statistics/IPlayerStatisticService.h"
#include "foundation/contracts/IAdvertisingManager.h"
#include "foundation/scheduling/Scheduler.h"
#include "foundation/services/Services.h"
#include "levels/LevelsManager.h"
#include "presentation/screens/UiScreenManager.h"

namespace Inkvale {

void FinisherSteps::ShowInterstitial(const std::string& placement, Callback<> next) {
    IAdvertisingManager* ads = Services::AdvertisingManager();
    // Without an advertising manager the flow goes straight on, so that a finish never hangs on
    // it.
    if (ads == nullptr) return next();
    ads->TryShowAdByModule(AdModule::Interstitial, placement, next);
}

void FinisherSteps::BeforeResult(Callback<> next) {
    // The delay of 0 still goes through the scheduler, so `next` does not run inside the
    // advertisement's own callback.
    ShowInterstitial("BeforeResult",
                     [next] { Scheduler::Instance()->CallMethodWithDelay(LevelsManager::Instance().Get(), next, 0); });
}

GameMode FinisherSteps::LastPlayedMode() {
    return GameServices::Instance()->PlayerStatisticService()->PlayerData()->LastPlayedMode();
}

void FinisherSteps::LoadMenu(GameMode mode) {
    LevelsManager::Instance()->LoadScene(mode, GameMode::MenuScene);
    Ui::UiScreenManager::Instance()->ForceShowScreen(ScreenType::MainMenu);
}

void FinisherSteps::LeaveForMenu(ScreenType room) {
    if (room != ScreenType::None) Ui::UiScreenManager::Instance()->HideScreenImmediately(room);
    LevelsManager::Instance()->UnloadLevel();
    // The mode comes from the player's data and not from the level's context, so it can still be
    // read after the unload.
    LoadMenu(LastPlayedMode());
}

void FinisherSteps::PlayCurrentLevel(GameMode mode, bool isSublevel) {
    // The index is looked up at the call, so any advance of the mode must be stored before this
    // runs.
    LevelsManager::Instance()->LoadLevel(mode, GameModeExtension::GetCurrentLevelIndex(mode), isSublevel);
    LevelsManager::Instance()->PlayLevel();
}

}  // namespace Inkvale
