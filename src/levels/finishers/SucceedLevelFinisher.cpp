/*
 * Takes a won level from its result screen to what follows it. FinishLevel stores the callback and
 * calls Begin, which by default leads through ShowResult and OpenResultScreen to OnScreenHided,
 * where the callback runs and one destination is chosen. The routes' answers may be gathered
 * earlier by Plan, and wait in a member until then.
 */
#include "levels/finishers/SucceedLevelFinisher.h"

#include <utility>

#include "core/abtest/AbTestData.h"
#include "core/abtest/IAbTestService.h"
#include "core/level/GameModeExtension.h"
#include "core/level/ILevelEnvironment.h"
#include "core/level/LevelContext.h"
#include "core/services/GameServices.h"
#include "foundation/diagnostics/CustomDebug.h"
#include "levels/environment/LevelProgress.h"
#include "levels/finishers/FinisherSteps.h"
#include "levels/finishers/LevelFinishRoutes.h"
#include "presentation/screens/UiScreenManager.h"

namespace Inkvale {

void SucceedLevelFinisher::FinishLevel(Callback<> callback) {
    onFinished = std::move(callback);
    Begin();
}

void SucceedLevelFinisher::Plan() {
    PlanRoutes();
}

void SucceedLevelFinisher::PlanRoutes() {
    routes = LevelFinishRoutes::Decide();
}

void SucceedLevelFinisher::ShowResult() {
    // An active result screen already has its own way on, so a second call only logs and does not
    // repeat the steps before it.
    if (Ui::UiScreenManager::Instance()->IsScreenActive(ScreenType::Result))
        return CustomDebug::Log("Result screen was twice showed");
    FinisherSteps::BeforeResult({this, &SucceedLevelFinisher::OpenResultScreen});
}

void SucceedLevelFinisher::OnScreenHided() {
    // Worked out before onFinished runs, because it reads the context and progress of the level
    // that is ending.
    const bool returnsToMenu = ShouldReturnToMenu();
    // Decided with the level's gain, while its points were not yet the player's.
    if (!routes) PlanRoutes();
    // The exchange empties routes, so another pass through here would ask them again and not reuse
    // an old decision.
    const LevelFinishRoutes::Decision found = *std::exchange(routes, std::nullopt);
    onFinished.Take()();
    // A due screen wins over both the menu and the next level. With a holder, the screen is handed
    // over first and the menu loads; without one it opens at once.
    if (found.screen) {
        if (!found.holder) return found.screen();
        found.holder->HoldScreen(found.screen);
        return FinisherSteps::LoadMenu(FinisherSteps::LastPlayedMode());
    }
    // A home found by a route replaces the menu only when the level returns there at all;
    // otherwise the next level plays and home is ignored.
    if (!returnsToMenu) return FinisherSteps::PlayCurrentLevel(FinisherSteps::LastPlayedMode(), false);
    found.home ? found.home() : FinisherSteps::LoadMenu(FinisherSteps::LastPlayedMode());
}

void SucceedLevelFinisher::OpenResultScreen() {
    Ui::UiScreenManager::Instance()->HideAll(true);
    Ui::UiScreenManager::Instance()->ShowScreen(ScreenType::Result, nullptr, nullptr, nullptr,
                                                {this, &SucceedLevelFinisher::OnScreenHided});
}

bool SucceedLevelFinisher::ShouldReturnToMenu() {
    const LevelContext* context = GameServices::Instance()->LevelEnvironment()->Context();
    const LevelProgress* progress = GameServices::Instance()->LevelEnvironment()->Progress();
    // Either condition leads to the menu whatever the test setting below says.
    if (context == nullptr || progress->WasAnotherModeTransition()) return true;

    switch (GameServices::Instance()->AbTestService()->CommonData().menuReturnType) {
        case MenuReturnType::ReturnAfterEveryLevel:
            return context->isEndOfLevel ||
                   LevelResultExtension::IsLevelOrProposalAccomplished(progress->LevelResultState());
        // Under this setting a level without a boss gives false, so the next one follows directly,
        // even at the end of a level.
        case MenuReturnType::ReturnAfterBoss: return context->isBossLevel;
        case MenuReturnType::ReturnAfterIngameProposal:
            return GameModeExtension::IsProposalSceneMode(context->sceneMode);
        default: return false;
    }
}
}  // namespace Inkvale
