/*
 * Adds a looping win clip to the base class's handling of level states, which covers the loss.
 */
#include "targets/animation/HostageAnimation.h"

namespace Inkvale {

void HostageAnimation::Level_OnLevelStateChanged(LevelState state) {
    EnemyAnimation::Level_OnLevelStateChanged(state);
    if (state == LevelState::AllTargetsHitted) PlayAnimation(Pick(animationNames->winAnimations), true, MainIndex);
}

}  // namespace Inkvale
