/*
 * Hooks the league into the shared parts of the UI. Beside registering its classes by name, it
 * adds a currency boost to the result screen, lends its look to the multiple-rewards screen, puts
 * its steps into the main menu's queue and says when the nickname is visible to others. The
 * callbacks look up their controllers when they are called, not when they are registered, so they
 * follow the current state.
 */
#include "ui/menu/league/RegisterLeagueUiTypes.h"

#include "core/services/GameServices.h"
#include "engine/base/TypeRegistry.h"
#include "gameflow/proposal/IProposalService.h"
#include "gameflow/proposal/happyhours/HappyHoursLeagueProposeController.h"
#include "gameflow/proposal/league/LeagueProposeController.h"
#include "ui/happyhours/HappyHoursResultBoost.h"
#include "ui/menu/league/LeagueMenuProposeSteps.h"
#include "ui/menu/league/LeagueMultipleRewardLook.h"
#include "ui/menu/league/UiLeagueApplyScreen.h"
#include "ui/menu/league/UiLeagueBasePropose.h"
#include "ui/menu/league/UiLeagueChangeScreen.h"
#include "ui/menu/league/UiLeagueEndScreen.h"
#include "ui/menu/league/UiLeagueIntermediateRewardProgressBar.h"
#include "ui/menu/league/UiLeagueLeaderBoardElement.h"
#include "ui/menu/league/UiLeagueLeaderBoardScreen.h"
#include "ui/menu/league/UiLeagueLeaderBoardScreenInfo.h"
#include "ui/menu/league/UiLeagueRewardsRoots.h"
#include "ui/menu/settings/NickNameViewers.h"

namespace Inkvale {

void RegisterLeagueUiTypes() {
    TypeRegistry::Add<UiLeagueApplyScreen>("UiLeagueApplyScreen");
    TypeRegistry::Add<UiLeagueBasePropose>("UiLeagueBasePropose");
    TypeRegistry::Add<UiLeagueSmallPropose>("UiLeagueSmallPropose");
    TypeRegistry::Add<UiLeagueChangeScreen>("UiLeagueChangeScreen");
    TypeRegistry::Add<UiLeagueEndScreen>("UiLeagueEndScreen");
    TypeRegistry::Add<UiLeagueLeaderBoardScreenInfo>("UiLeagueLeaderBoardScreenInfo");
    TypeRegistry::Add<UiLeagueEndRewardsRootElement>("UiLeagueEndRewardsRootElement");
    TypeRegistry::Add<UiLeagueIntermediateRewardProgressBar>("UiLeagueIntermediateRewardProgressBar");
    TypeRegistry::Add<UiLeagueLeaderBoardElement>("UiLeagueLeaderBoardElement");
    TypeRegistry::Add<UiLeagueLeaderBoardRewardRootMain>("UiLeagueLeaderBoardRewardRootMain");
    TypeRegistry::Add<UiLeagueLeaderBoardRewardsRootElement>("UiLeagueLeaderBoardRewardsRootElement");
    TypeRegistry::Add<UiLeagueLeaderBoardScreen>("UiLeagueLeaderBoardScreen");
    // The league's happy hours go on the result screen before the season's.
    ResultCurrencyBoosts::Add(
        "happyhours_league", 100,
        {"uiHappyHoursLeague",
         std::make_shared<HappyHoursResultBoost>(
             []() -> LiveOpsEventController* {
                 // Asked for at each call instead of being captured, so no pointer is held that
                 // could outlive the controller.
                 return GameServices::Instance()->ProposalService()->HappyHoursLeagueProposeController();
             },
             CurrencyType::Skulls)});
    // The league's settings dress the multiple-rewards screen of every feature.
    MultipleRewardLook::Lend(std::make_shared<LeagueMultipleRewardLook>());
    // Unlike steps that need no screen, these are built with the menu they will run in.
    MainMenuProposeSteps::Add("league", [](UiMainMenuScreen* menu) { return Make<LeagueMenuProposeSteps>(menu); });
    // The board shows the player's nickname to the others once the first league has begun.
    NickNameViewers::Add("league", [] {
        // The controller may be null, and the answer is then no. Otherwise both conditions must
        // hold: a player whose first league has started still counts as unseen while the mechanic
        // is unavailable.
        const LeagueProposeController* league = GameServices::Instance()->ProposalService()->LeagueProposeController();
        return league && league->WasFirstLiveOpsStarted() && league->IsMechanicAvailable();
    });
}

}  // namespace Inkvale
