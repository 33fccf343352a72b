#pragma once

#include "levels/finishers/ILevelFinisher.h"

namespace Inkvale {

/// Plays the mode's next level with nothing in between. No result chooses it.
class SkipLevelFinisher final : public ILevelFinisher {
public:
    void FinishLevel(Callback<> onFinished) override;
};

}  // namespace Inkvale
