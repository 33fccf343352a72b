/*
 * Makes the league's menu code reachable from the rest of the program through one function that
 * fills several registries. The type registry gets screen and widget classes under string names,
 * while the boost, look, menu step and nickname registries get shared objects or callbacks. The
 * callbacks that need the league look it up through the proposal service each time they run
 * instead of capturing it here, so registering needs no league to exist yet.
 */
#include "events/league/ui/RegisterLeagueUiTypes.h"

#include "core/services/GameServices.h"
#include "engine/base/TypeRegistry.h"
#include "events/EventLookups.h"
#include "events/happyhours/HappyHoursLeagueProposeController.h"
#include "events/happyhours/ui/HappyHoursResultBoost.h"
#include "events/league/LeagueProposeController.h"
#include "events/league/ui/LeagueMenuProposeSteps.h"
#include "events/league/ui/LeagueMultipleRewardLook.h"
#include "events/league/ui/UiLeagueApplyScreen.h"
#include "events/league/ui/UiLeagueBasePropose.h"
#include "events/league/ui/UiLeagueChangeScreen.h"
#include "events/league/ui/UiLeagueEndScreen.h"
#include "events/league/ui/UiLeagueIntermediateRewardProgressBar.h"
#include "events/league/ui/UiLeagueLeaderBoardElement.h"
#include "events/league/ui/UiLeagueLeaderBoardScreen.h"
#include "events/league/ui/UiLeagueLeaderBoardScreenInfo.h"
#include "events/league/ui/UiLeagueRewardsRoots.h"
#include "gameflow/proposal/IProposalService.h"
#include "ui/menu/settings/NickNameViewers.h"

namespace Inkvale {

void RegisterLeagueUiTypes() {
    // In these entries the string repeats the class name letter for letter, but nothing ties the
    // two together: renaming a class leaves its registered name as it was.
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
    ResultCurrencyBoosts::Add("happyhours_league", 100,
                              {"uiHappyHoursLeague", std::make_shared<HappyHoursResultBoost>(
                                                         []() -> LiveOpsEventController* {
                                                             return EventLookups::LeagueHappyHours(
                                                                 *GameServices::Instance()->ProposalService());
                                                         },
                                                         CurrencyType::Skulls)});
    // The league's settings dress the multiple-rewards screen of every feature.
    MultipleRewardLook::Lend(std::make_shared<LeagueMultipleRewardLook>());
    // The lambda makes new steps for the menu it is handed, so no menu shares its steps with
    // another.
    MainMenuProposeSteps::Add("league", [](UiMainMenuScreen* menu) { return Make<LeagueMenuProposeSteps>(menu); });
    // The board shows the player's nickname to the others once the first league has begun.
    NickNameViewers::Add("league", [] {
        // The lookup can give null, so that test stands first and the short circuit keeps the two
        // calls after it off a null league. A league that is there but has never started gives
        // false, even if its mechanic is available.
        const LeagueProposeController* league = EventLookups::League(*GameServices::Instance()->ProposalService());
        return league && league->WasFirstLiveOpsStarted() && league->IsMechanicAvailable();
    });
}

}  // namespace Inkvale
