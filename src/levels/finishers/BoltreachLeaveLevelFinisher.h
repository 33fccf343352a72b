#pragma once

#include "levels/finishers/FinisherSteps.h"
#include "levels/finishers/ILevelFinisher.h"

namespace Inkvale {

/// Leaves a level of an aiming mode for the menu of the last played mode, as an aiming mode has no menu of its own.
class BoltreachLeaveLevelFinisher final : public ILevelFinisher {
public:
    void FinishLevel(Callback<> onFinished) override {
        onFinished();
        FinisherSteps::LoadMenu(FinisherSteps::LastPlayedMode());
    }
};

}  // namespace Inkvale
