#pragma once

#include "levels/finishers/FinisherSteps.h"
#include "levels/finishers/ILevelFinisher.h"
#include "presentation/screens/UiScreenManager.h"

namespace Inkvale {

/// Leaves a level of an aiming mode for the spin-off map, with no backdrop behind it.
class BoltreachLeaveLevelFinisher final : public ILevelFinisher {
public:
    void FinishLevel(Callback<> onFinished) override {
        onFinished();
        Ui::UiScreenManager::Instance()->ForceShowScreen(ScreenType::BoltreachMap);
    }
};

}  // namespace Inkvale
