#include "levels/finishers/CompleteLevelFinisher.h"

#include "core/services/GameServices.h"
#include "gameflow/proposal/IProposalService.h"
#include "gameflow/proposal/ProposalsLoader.h"
#include "gameflow/proposal/forcemeter/ForceMeterController.h"
#include "gameflow/proposal/lottery/RouletteRewardController.h"
#include "gameflow/proposal/result/PremiumShopResultController.h"
#include "gameflow/proposal/result/ShopResultController.h"
#include "levels/environment/ILevelEnvironment.h"
#include "levels/environment/LevelProgress.h"
#include "levels/transition/FromLevelToLevel.h"
#include "presentation/screens/UiScreenManager.h"

namespace Inkvale {
namespace {

using ShowProposal = void (ProposalsLoader::*)(GameMode, Callback<>);

ShowProposal FindDueProposal(const LevelContext& context, const LevelProgress& progress) {
    if (!progress.CanShowPropose() || context.mode == GameMode::UaLandscapeMode || context.isBossLevel ||
        context.isBonusLevel)
        return nullptr;

    IProposalService& proposals = *GameServices::Instance()->ProposalService();
    if (proposals.PremiumShopResultController()->IsAvailable(context.mode)) return &ProposalsLoader::PremiumShopShow;
    if (proposals.ShopResultController()->IsAvailable(context.mode)) return &ProposalsLoader::ShopResultShow;
    if (proposals.RouletteRewardController()->IsAvailable(context.mode)) return &ProposalsLoader::RouletteShow;
    if (proposals.ForceMeterController()->IsAvailable(context.mode)) return &ProposalsLoader::ForceMeterShow;
    return nullptr;
}

}  // namespace

void CompleteLevelFinisher::Begin() {
    const ILevelEnvironment& environment = *GameServices::Instance()->LevelEnvironment();
    const ShowProposal show = FindDueProposal(*environment.Context(), *environment.Progress());
    if (show == nullptr) return ShowResult();

    if (environment.Progress()->IsLevelSkipped()) {
        Ui::UiScreenManager::Instance()->HideScreen(ScreenType::Ingame);
    } else {
        Ui::UiScreenManager::Instance()->HideAll();
    }
    FromLevelToLevel::PlayTransition({this, [this, show, mode = environment.Context()->mode] {
                                          (GameServices::Instance()->ProposalsLoader()->*show)(mode, onFinished.Take());
                                      }});
}

}  // namespace Inkvale
