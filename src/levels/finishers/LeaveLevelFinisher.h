#pragma once

#include "levels/finishers/ILevelFinisher.h"

namespace Inkvale {

/// Goes to the menu of the level's mode.
class LeaveLevelFinisher final : public ILevelFinisher {
public:
    void FinishLevel(Callback<> onFinished) override;
};

}  // namespace Inkvale
