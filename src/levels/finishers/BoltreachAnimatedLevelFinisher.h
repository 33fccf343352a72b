#pragma once

#include "levels/finishers/AnimatedLevelFinisher.h"
#include "levels/finishers/FinisherSteps.h"

namespace Inkvale {

/// Goes on from a sublevel of an aiming mode behind the transition, but to the menu: nothing chooses the next level
/// of such a mode.
class BoltreachAnimatedLevelFinisher final : public AnimatedLevelFinisher {
    void LoadNextLevelAction() override { FinisherSteps::LoadMenu(FinisherSteps::LastPlayedMode()); }
};

}  // namespace Inkvale
