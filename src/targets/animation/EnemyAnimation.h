#pragma once

#include "targets/animation/LevelTargetAnimation.h"

namespace Inkvale {

/// Adds an ordinary figure's death, its laugh at a wasted shot, and its fear of the pet.
class EnemyAnimation : public LevelTargetAnimation {
public:
    using LevelTargetAnimation::LevelTargetAnimation;

    void Enable() override;
    void Disable() override;

private:
    bool CanFinishPanicAnimation() const override;
    void PlayLaughtAnimation();
    void StopListeningForWastedShots();
    void LevelTarget_OnHitted();
    void LevelTarget_OnShouldStartLaserDestroy();
};

}  // namespace Inkvale
