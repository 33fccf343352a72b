/*
 * Decides between an after-level offer and the result screen, then carries the choice out. Plan
 * stores the offer, or plans the routes when there is none, and Begin acts on what was stored, so
 * both see the same decision even if the player's counters have moved in between.
 */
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
    // The cheap refusals come first, so the offers are not even asked after a boss or bonus level.
    if (!progress.CanShowPropose() || context.mode == GameMode::UaLandscapeMode || context.isBossLevel ||
        context.isBonusLevel)
        return nullptr;
    return LevelEndOffers::FindAvailable(context.mode);
}

}  // namespace

void CompleteLevelFinisher::Plan() {
    const ILevelEnvironment& environment = *GameServices::Instance()->LevelEnvironment();
    offer = FindDueOffer(*environment.Context(), *environment.Progress());
    isPlanned = true;
    if (offer == nullptr) PlanRoutes();
}

void CompleteLevelFinisher::Begin() {
    // Covers a finish that was not planned ahead; an earlier plan is kept and not made again.
    if (!isPlanned) Plan();
    const ILevelEnvironment& environment = *GameServices::Instance()->LevelEnvironment();
    if (offer == nullptr) return ShowResult();

    if (environment.Progress()->IsLevelSkipped()) {
        Ui::UiScreenManager::Instance()->HideScreen(ScreenType::Ingame);
    } else {
        Ui::UiScreenManager::Instance()->HideAll();
    }
    // The mode is copied now, as the context may be gone by the time the transition calls back.
    // The offer receives onFinished and decides when the level goes.
    FromLevelToLevel::PlayTransition(
        {this, [this, offer = offer, mode = environment.Context()->mode] { offer->Show(mode, onFinished.Take()); }});
}

}  // namespace Inkvale
