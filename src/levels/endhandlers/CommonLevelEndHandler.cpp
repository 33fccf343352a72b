/*
 * Fills in the steps that TargetsEndHandler leaves open: a friend's death raises Lose at once,
 * while a win is raised after a delay.
 */
#include "levels/endhandlers/CommonLevelEndHandler.h"

#include "core/keys/AudioKeys.h"
#include "core/settings/IngameData.h"
#include "levels/settings/CommonLevelSettings.h"
#include "presentation/sound/SoundManager.h"

namespace Inkvale {

void CommonLevelEndHandler::OnFriendHit() {
    SoundManager::Instance()->PlaySound(AudioKeys::Music::LOSE_01);
    OnEnded.Raise(LevelResult::Lose);
}

void CommonLevelEndHandler::OnWon() {
    SoundManager::Instance()->PlayOneShot(AudioKeys::Music::WIN_01);
    EndAfter(IngameData::Settings().level->allTargetHittedEndDelay, LevelResult::Complete);
}

bool CommonLevelEndHandler::IgnoresHitsIn(LevelState state) const {
    // Makes the loss final. Without this, an enemy falling just after a friend could be the last
    // one and turn the lost level into a win.
    return TargetsEndHandler::IgnoresHitsIn(state) || state == LevelState::FriendlyDeath;
}

}  // namespace Inkvale
