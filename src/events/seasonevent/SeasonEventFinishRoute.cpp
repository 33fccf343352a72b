/*
 * Decides after a level whether the season's screen should open, and hands the opening back as a
 * callback for the caller to run. FindScreen asks IsDue, which weighs the player's points before
 * and after the level under the return rule of the A/B data, and wraps OpenScreen when the answer
 * is yes.
 */
#include "events/seasonevent/SeasonEventFinishRoute.h"

#include "core/abtest/AbTestData.h"
#include "core/abtest/IAbTestService.h"
#include "core/abtest/SeasonEventAbSettings.h"
#include "core/keys/AudioKeys.h"
#include "core/level/GameModeExtension.h"
#include "core/level/ILevelEnvironment.h"
#include "core/level/LevelContext.h"
#include "core/services/GameServices.h"
#include "events/seasonevent/SeasonEventProposeController.h"
#include "events/seasonevent/ui/UiSeasonEventScreen.h"
#include "levels/environment/LevelProgress.h"
#include "levels/finishers/FinisherSteps.h"
#include "presentation/screens/UiScreenManager.h"
#include "presentation/sound/SoundManager.h"

namespace Inkvale {

// The alert flag is refreshed whenever the season is active, even if no screen is due. An empty
// callback means that this route has nothing to show.
Callback<> SeasonEventFinishRoute::FindScreen(const Callback<>& home) {
    const bool isDue = IsDue();
    if (season->IsActive()) {
        season->ShouldShowLevelFinishAlert =
            season->CanClaimAnyReward(season->LevelReachIndex(), {SeasonEventRewardType::Simple});
    }
    if (!isDue) return {};
    return [home] { OpenScreen(home); };
}

bool SeasonEventFinishRoute::IsDue() const {
    const GameServices& services = *GameServices::Instance();
    const LevelContext* context = services.LevelEnvironment()->Context();
    const LevelProgress* progress = services.LevelEnvironment()->Progress();
    if (!season->IsMechanicAvailable() || !season->IsActive() || progress->WasAnotherModeTransition()) return false;

    const float points = progress->TotalCurrencyPerLevelEnd(CurrencyType::SeasonEventPoints);
    float earned = season->EarnedPoints();
    // In a proposal scene the level's points are already in the total, so they come off first:
    // with 50 earned and 10 of them from this level, the rules below compare 40 with 50, as they
    // do elsewhere with 40 earned.
    if (context && GameModeExtension::IsProposalSceneMode(context->sceneMode)) earned -= points;
    switch (services.AbTestService()->CommonData().seasonEventAbSettings.ReturnType) {
        case SeasonEventReturnType::ReturnAfterEveryLevel:
            return (context && context->isEndOfLevel) ||
                   LevelResultExtension::IsLevelOrProposalAccomplished(progress->LevelResultState());
        case SeasonEventReturnType::ReturnIfCanClaimReward:
            return season->CanClaimAnyReward(season->LevelReachIndex(earned + points),
                                             {SeasonEventRewardType::Simple, SeasonEventRewardType::Bonus});
        case SeasonEventReturnType::ReturnWhenRewardReached: return season->IsNextLevelReached(earned, earned + points);
        default: return false;
    }
}

void SeasonEventFinishRoute::OpenScreen(const Callback<>& home) {
    const Ref<UiSeasonEventScreen> screen =
        Ui::UiScreenManager::Instance()->ForceShowScreen(ScreenType::SeasonEventScreen).As<UiSeasonEventScreen>();
    // A level of the spin-off goes back to its map, as it would have without the season.
    if (screen) {
        // The way home is captured by value because it runs later, when the screen closes. An
        // empty one falls back to the menu of the last played mode.
        screen->SetCloseCallback([home] { home ? home() : FinisherSteps::LoadMenu(FinisherSteps::LastPlayedMode()); });
    }
    SoundManager::Instance()->PlaySound(AudioKeys::Music::MUSIC_MENU, 1.0f, true);
}

}  // namespace Inkvale
