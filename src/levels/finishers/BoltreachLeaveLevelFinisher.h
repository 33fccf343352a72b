#pragma once

#include "levels/finishers/FinisherSteps.h"
#include "levels/finishers/ILevelFinisher.h"

namespace Inkvale {

/// An aiming mode has no menu of its own, so this goes to that of the last played mode.
class BoltreachLeaveLevelFinisher final : public ILevelFinisher {
public:
    void FinishLevel(Callback<> onFinished) override {
        onFinished();
        FinisherSteps::LoadMenu(FinisherSteps::LastPlayedMode());
    }
};

}  // namespace Inkvale
