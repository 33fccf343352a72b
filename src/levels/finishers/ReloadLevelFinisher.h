#pragma once

#include "levels/finishers/ILevelFinisher.h"

namespace Inkvale {

/// Plays the same sublevel again.
class ReloadLevelFinisher final : public ILevelFinisher {
public:
    void FinishLevel(Callback<> onFinished) override;
};

}  // namespace Inkvale
