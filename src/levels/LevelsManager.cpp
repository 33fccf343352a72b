/*
 * Drives the one Level from loading to unloading and turns its result into a finish. Loading
 * subscribes FinishLevel to OnLevelEnd; an accepted result goes to the progress observer, moves
 * the level to EndPlaying and reaches the finisher, which gets Level::FinishPlayLevel as its
 * callback. Unloading or clearing from here unsubscribes first, so no result arrives from a level
 * being taken down.
 */
#include "levels/LevelsManager.h"

#include "core/level/GameModeExtension.h"
#include "core/settings/GameModesInfo.h"
#include "engine/base/Fields.h"
#include "foundation/diagnostics/CustomDebug.h"
#include "levels/Level.h"
#include "levels/environment/LevelProgressObserver.h"
#include "levels/finishers/ILevelFinisher.h"
#include "levels/finishers/LevelDecisions.h"

namespace Inkvale {
namespace {

// A mode without a weapon gives None; for a playable level, Level::Load then uses the header's
// weapon instead.
WeaponType WeaponOf(GameMode mode) {
    return GameModesInfo::TryConvertModeToWeapon(mode).value_or(WeaponType::None);
}

}  // namespace

void LevelsManager::Fields(FieldVisitor& visit) {
    SingletonBehaviour::Fields(visit);
    visit("level", level);
}

void LevelsManager::Initialize() {
    level->Initialize();
}

void LevelsManager::LoadScene(GameMode gameMode, GameMode specifiedMode) {
    level->LoadLevel(gameMode, GameModeExtension::GetCurrentLevelIndex(gameMode), false, WeaponOf(gameMode),
                     specifiedMode, false);
    level->OnLevelEnd.AddOnce(this, &LevelsManager::FinishLevel);
}

void LevelsManager::LoadLevel(GameMode gameMode, int levelIndex, bool isSublevel) {
    level->LoadLevel(gameMode, levelIndex, false, WeaponOf(gameMode), GameMode::None, isSublevel);
    level->OnLevelEnd.AddOnce(this, &LevelsManager::FinishLevel);
}

void LevelsManager::LoadLevelByTitle(GameMode gameMode, const std::string& title, bool isSublevel) {
    level->LoadLevelByTitle(gameMode, title, isSublevel);
    level->OnLevelEnd.AddOnce(this, &LevelsManager::FinishLevel);
}

void LevelsManager::PlayLevel() {
    level->PlayLevel(false);
}

void LevelsManager::ReloadLevel() {
    level->PlayLevel(true);
}

void LevelsManager::UnloadLevel() {
    level->OnLevelEnd.RemoveAll(this);
    level->UnloadLevel();
}

// Unlike UnloadLevel, takes the level through Finished on the way to Unloaded.
void LevelsManager::ClearLevel() {
    level->OnLevelEnd.RemoveAll(this);
    level->FinishPlayLevel();
}

void LevelsManager::FinishLevel(LevelResult resultState) {
    if (!LevelStateExtension::CanFinish(level->CurrentState(), resultState))
        return CustomDebug::Log("Trying to finish already finished level");
    // Unsubscribes before anything else reacts, so a second result raised meanwhile is not
    // handled.
    level->OnLevelEnd.RemoveAll(this);
    // Runs while the level is still in the state in which it ended, before EndPlaying.
    LevelProgressObserver::TriggerLevelStateChanged(resultState);
    level->ChangeState(LevelState::EndPlaying);
    LevelDecisions::Finisher()->FinishLevel({level.Get(), &Level::FinishPlayLevel});
}

}  // namespace Inkvale
