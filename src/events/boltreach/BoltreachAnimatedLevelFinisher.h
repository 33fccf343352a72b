#pragma once

#include "levels/finishers/AnimatedLevelFinisher.h"

namespace Inkvale {

/// Goes on from a sublevel of an aiming mode, behind the transition, to the point at which the spin-off event stands.
class BoltreachAnimatedLevelFinisher final : public AnimatedLevelFinisher {
    void LoadNextLevelAction() override;
};

}  // namespace Inkvale
