/*
 * Leaves a level for the menu of that level's own mode, with no result or advertisement in
 * between.
 */
#include "levels/finishers/LeaveLevelFinisher.h"

#include "core/level/ILevelEnvironment.h"
#include "core/services/GameServices.h"
#include "levels/finishers/FinisherSteps.h"

namespace Inkvale {

void LeaveLevelFinisher::FinishLevel(Callback<> onFinished) {
    // Copied before onFinished, which drops the context it is read from.
    const GameMode mode = GameServices::Instance()->LevelEnvironment()->Context()->mode;
    onFinished();
    FinisherSteps::LoadMenu(mode);
}

}  // namespace Inkvale
