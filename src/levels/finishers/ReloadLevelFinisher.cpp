/*
 * Lets the played level finish, then has the LevelsManager load that same level and reload it.
 */
#include "levels/finishers/ReloadLevelFinisher.h"

#include "core/level/ILevelEnvironment.h"
#include "core/services/GameServices.h"
#include "levels/LevelsManager.h"
#include "levels/environment/LevelProgress.h"

namespace Inkvale {

void ReloadLevelFinisher::FinishLevel(Callback<> onFinished) {
    const ILevelEnvironment& environment = *GameServices::Instance()->LevelEnvironment();
    // A copy, so that the values used below stay those of the played level whatever onFinished
    // does to the context.
    const LevelContext played = *environment.Context();
    const bool isSublevel =
        environment.Progress()->LevelResultState() == LevelResult::Reload || played.isSublevelContinued;
    onFinished();

    const Ref<LevelsManager> levels = LevelsManager::Instance();
    // A level that was requested by title is loaded by title again; the index serves only when
    // there was none.
    if (played.requestedTitle.empty()) {
        levels->LoadLevel(played.mode, played.index, isSublevel);
    } else {
        levels->LoadLevelByTitle(played.mode, played.requestedTitle, isSublevel);
    }
    levels->ReloadLevel();
}

}  // namespace Inkvale
