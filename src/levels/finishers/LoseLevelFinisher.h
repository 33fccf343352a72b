#pragma once

#include "levels/finishers/ILevelFinisher.h"

namespace Inkvale {

/// Opens the lose screen over the in-level one, and hands over to the finisher for what the player chooses there.
class LoseLevelFinisher final : public ILevelFinisher {
public:
    void FinishLevel(Callback<> onFinished) override;

private:
    void OpenLoseScreen();
    void ResultScreen_OnHidden();

    Callback<> callback;
};

}  // namespace Inkvale
