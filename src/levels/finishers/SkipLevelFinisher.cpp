/*
 * Finishes the level and goes straight on to playing its mode again through FinisherSteps.
 */
#include "levels/finishers/SkipLevelFinisher.h"

#include "core/level/ILevelEnvironment.h"
#include "core/services/GameServices.h"
#include "levels/finishers/FinisherSteps.h"

namespace Inkvale {

void SkipLevelFinisher::FinishLevel(Callback<> onFinished) {
    // Read before onFinished, so that the callback cannot change which mode is played.
    const GameMode mode = GameServices::Instance()->LevelEnvironment()->Context()->mode;
    onFinished();
    FinisherSteps::PlayCurrentLevel(mode, false);
}

}  // namespace Inkvale
