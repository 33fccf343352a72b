#pragma once

#include <string>

#include "core/level/LevelState.h"
#include "targets/animation/EnemyAnimation.h"

namespace Inkvale {

/// A hostage cheers when the player wins and droops when the player loses.
class HostageAnimation final : public EnemyAnimation {
public:
    using EnemyAnimation::EnemyAnimation;

private:
    std::string CharacterLoseAnimation() const override { return animationNames->defeatAnimation; }
    void Level_OnLevelStateChanged(LevelState state) override;
};

}  // namespace Inkvale
