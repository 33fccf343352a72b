#include "levels/finishers/FinisherSteps.h"

#include "core/player/PlayerData.h"
#include "core/services/GameServices.h"
#include "core/statistics/IPlayerStatisticService.h"
#include "foundation/contracts/IAdvertisingManager.h"
#include "foundation/scheduling/Scheduler.h"
#include "foundation/services/Services.h"
#include "gameflow/proposal/IProposalService.h"
#include "gameflow/proposal/boltreach/BoltreachProposeController.h"
#include "levels/LevelsManager.h"
#include "levels/environment/ILevelEnvironment.h"
#include "levels/environment/LevelContext.h"
#include "levels/extensions/GameModeExtension.h"
#include "presentation/screens/UiScreenManager.h"
#include "ui/boltreach/UiBoltreachMapScreen.h"

namespace Inkvale {

void FinisherSteps::ShowInterstitial(const std::string& placement, Callback<> next) {
    IAdvertisingManager* ads = Services::AdvertisingManager();
    if (ads == nullptr) return next();
    ads->TryShowAdByModule(AdModule::Interstitial, placement, next);
}

void FinisherSteps::BeforeResult(Callback<> next) {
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
    LoadMenu(LastPlayedMode());
}

bool FinisherSteps::ShouldReturnToBoltreachMap() {
    const LevelContext* context = GameServices::Instance()->LevelEnvironment()->Context();
    const BoltreachProposeController* boltreach =
        GameServices::Instance()->ProposalService()->BoltreachProposeController();
    return context != nullptr && GameModeExtension::IsBoltreachLiveOps(context->mode) && boltreach != nullptr &&
           boltreach->IsActive();
}

void FinisherSteps::OpenBoltreachMap() {
    BoltreachProposeController* boltreach = GameServices::Instance()->ProposalService()->BoltreachProposeController();
    Ui::UiScreenManager::Instance()->ForceShowScreen(ScreenType::BoltreachMap);
    if (const Ref<UiBoltreachMapScreen> map =
            Ui::UiScreenManager::Instance()->LoadedScreen<UiBoltreachMapScreen>(ScreenType::BoltreachMap)) {
        map->PlayLevelCompleteAnimation(boltreach->LiveOpsLevelCounter() - 1);
    }
}

void FinisherSteps::PlayCurrentLevel(GameMode mode, bool isSublevel) {
    LevelsManager::Instance()->LoadLevel(mode, GameModeExtension::GetCurrentLevelIndex(mode), isSublevel);
    LevelsManager::Instance()->PlayLevel();
}

}  // namespace Inkvale
