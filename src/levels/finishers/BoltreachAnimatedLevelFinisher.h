#pragma once

#include "levels/finishers/AnimatedLevelFinisher.h"
#include "levels/finishers/FinisherSteps.h"

namespace Inkvale {

/// Nothing chooses the next level of an aiming mode, so this leads to the menu.
class BoltreachAnimatedLevelFinisher final : public AnimatedLevelFinisher {
    void LoadNextLevelAction() override { FinisherSteps::LoadMenu(FinisherSteps::LastPlayedMode()); }
};

}  // namespace Inkvale
