#include "levels/finishers/CompleteLevelFinisher.h"

#include "core/level/ILevelEnvironment.h"
#include "core/level/LevelContext.h"
#include "core/services/GameServices.h"
#include "levels/environment/LevelProgress.h"
#include "levels/finishers/LevelEndOffers.h"
#include "levels/transition/FromLevelToLevel.h"
#include "presentation/screens/UiScreenManager.h"

namespace Inkvale {
namespace {

std::shared_ptr<ILevelEndOffer> FindDueOffer(const LevelContext& context, const LevelProgress& progress) {
    if (!progress.CanShowPropose() || context.mode == GameMode::UaLandscapeMode || context.isBossLevel ||
        context.isBonusLevel)
        return nullptr;
    return LevelEndOffers::FindAvailable(context.mode);
}

}  // namespace

void CompleteLevelFinisher::Begin() {
    const ILevelEnvironment& environment = *GameServices::Instance()->LevelEnvironment();
    std::shared_ptr<ILevelEndOffer> offer = FindDueOffer(*environment.Context(), *environment.Progress());
    if (offer == nullptr) return ShowResult();

    if (environment.Progress()->IsLevelSkipped()) {
        Ui::UiScreenManager::Instance()->HideScreen(ScreenType::Ingame);
    } else {
        Ui::UiScreenManager::Instance()->HideAll();
    }
    FromLevelToLevel::PlayTransition(
        {this, [this, offer, mode = environment.Context()->mode] { offer->Show(mode, onFinished.Take()); }});
}

}  // namespace Inkvale
