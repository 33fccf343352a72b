#pragma once

#include "levels/finishers/ILevelFinisher.h"

namespace Inkvale {

/// Goes on from a sublevel that is not its level's last, behind a transition.
class AnimatedLevelFinisher : public ILevelFinisher {
public:
    void FinishLevel(Callback<> callback) override;

private:
    virtual void LoadNextLevelAction() = 0;
    void PlayTransition();

    Callback<> onFinished;
};

}  // namespace Inkvale
