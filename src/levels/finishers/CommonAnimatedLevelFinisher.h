/*
 * Supplies the loading step that runs behind the base class's transition: the last played mode's
 * current level, loaded as a sublevel.
 */
#pragma once

#include "levels/finishers/AnimatedLevelFinisher.h"
#include "levels/finishers/FinisherSteps.h"

namespace Inkvale {

/// Plays the next sublevel.
class CommonAnimatedLevelFinisher final : public AnimatedLevelFinisher {
    void LoadNextLevelAction() override { FinisherSteps::PlayCurrentLevel(FinisherSteps::LastPlayedMode(), true); }
};

}  // namespace Inkvale
