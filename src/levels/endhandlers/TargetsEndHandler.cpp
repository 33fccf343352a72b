#include "levels/endhandlers/TargetsEndHandler.h"

#include "core/level/ILevelEnvironment.h"
#include "core/level/LevelContext.h"
#include "core/services/GameServices.h"
#include "core/settings/IngameData.h"
#include "foundation/scheduling/Scheduler.h"
#include "levels/Level.h"
#include "levels/controllers/ILevelControllerService.h"
#include "levels/controllers/LevelTargetController.h"
#include "levels/extensions/LevelTargetTypeExtension.h"
#include "levels/finishers/LevelDecisions.h"
#include "levels/settings/CommonLevelSettings.h"

namespace Inkvale {

TargetsEndHandler::TargetsEndHandler(Level* level, Callback<LevelState> onStateChanged)
    : level(level),
      onStateChanged(std::move(onStateChanged)),
      targetController(GameServices::Instance()->LevelControllerService()->Target()) {}

void TargetsEndHandler::Initialize() {
    targetController->OnTargetHitted.Add(this, &TargetsEndHandler::TargetController_OnTargetHitted);
}

void TargetsEndHandler::Deinitialize() {
    targetController->OnTargetHitted.RemoveAll(this);
    CancelPendingEnd();
}

bool TargetsEndHandler::IgnoresHitsIn(LevelState state) const {
    return state == LevelState::AllTargetsHitted || state == LevelState::EndPlaying;
}

void TargetsEndHandler::TargetController_OnTargetHitted(LevelTargetType type) {
    if (IgnoresHitsIn(level->CurrentState())) return;
    if (LevelTargetTypeExtension::IsFriendly(type)) {
        CancelPendingEnd();
        onStateChanged(LevelState::FriendlyDeath);
        OnFriendHit();
    } else if (LevelTargetTypeExtension::IsEnemy(type) && targetController->IsAllEnemiesHitted()) {
        CancelPendingEnd();
        onStateChanged(LevelState::AllTargetsHitted);
        // No hit can take the win back from now on, so every sublevel is decided here, the last one too, a boss's
        // level at its last stage: the delays that follow only let the last hits play out before the level reports
        // it. What the fall itself earns, the coins that a called pet pulls in on hearing it among them, is counted
        // before the decision and goes into it.
        LevelDecisions::DecideWin(LevelResult::Complete);
        const GameMode mode = GameServices::Instance()->LevelEnvironment()->Context()->mode;
        Scheduler::Instance()->CallMethodWithDelay(this, &TargetsEndHandler::Win,
                                                   IngameData::Settings().level->GetGameplayDelay(mode));
    }
}

void TargetsEndHandler::Win() {
    targetController->MarkFriendlyTargetsImmortal();
    OnWon();
}

}  // namespace Inkvale
