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

bool TargetsEndHandler::IsWonAtTheFall(const LevelContext& context) {
    // Nothing in a boss's level pays but its end, and a boss falls only at its last stage.
    return !context.isEndOfLevel || context.isBossLevel;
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
        const LevelContext& context = *GameServices::Instance()->LevelEnvironment()->Context();
        // No hit can take the win back from now on.
        if (IsWonAtTheFall(context)) LevelDecisions::DecideWin(LevelResult::Complete);
        const GameMode mode = context.mode;
        Scheduler::Instance()->CallMethodWithDelay(this, &TargetsEndHandler::Win,
                                                   IngameData::Settings().level->GetGameplayDelay(mode));
    }
}

void TargetsEndHandler::Win() {
    targetController->MarkFriendlyTargetsImmortal();
    OnWon();
}

}  // namespace Inkvale
