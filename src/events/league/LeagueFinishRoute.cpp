/*
 * Decides whether the league board follows a level, and can hold back a due screen until the
 * league controller calls its propose listener.
 */
#include "events/league/LeagueFinishRoute.h"

#include "events/league/LeagueLeaderBoard.h"
#include "events/league/LeagueProposeController.h"
#include "levels/LevelsManager.h"
#include "levels/transition/FromLevelToLevel.h"
#include "presentation/screens/UiScreenManager.h"

namespace Inkvale {

Callback<> LeagueFinishRoute::FindScreen(const Callback<>& home) {
    // An empty callback means the league has nothing to show.
    if (!league->IsMechanicAvailable() || !league->IsActive() || !league->LeaderBoard()->CanPropose()) return {};
    // Without a way home of its own, the board's close loads the menu.
    return [league = league, home] { league->ProposeLeaderBoard(home); };
}

bool LeagueFinishRoute::ShouldHoldScreen() {
    return league->IsMechanicAvailable() && league->SkullsCountCollectOnLastLevel() > 0.0f;
}

void LeagueFinishRoute::HoldScreen(Callback<> screen) {
    league->AddProposeListener([league = league, screen] { OpenHeldScreen(league, screen); });
}

void LeagueFinishRoute::OpenHeldScreen(LeagueProposeController* league, const Callback<>& screen) {
    // Even with no screen to open, the proposal must be marked as done.
    if (!screen) return league->MarkAsProposed();
    FromLevelToLevel::PlayTransition([league, screen] {
        // The menu and level go before the held screen opens, because HideAll afterwards would
        // hide that screen too.
        Ui::UiScreenManager::Instance()->HideAll(true);
        LevelsManager::Instance()->UnloadLevel();
        screen();
        league->MarkAsProposed();
    });
}

}  // namespace Inkvale
