#pragma once

#include <memory>
#include <vector>

#include "core/level/LevelState.h"
#include "targets/boss/EnemyBossComponent.h"
#include "targets/boss/rockets/RocketLaunchData.h"

namespace Inkvale {

class TrajectoryDrawer;

/// Draws the ways that the stage's rockets will fly, once the boss has arrived. The tweens have it as their id.
class LevelTargetRocketTrajectoryComponent final : public EnemyBossComponent {
private:
    void EnableOnBoss() override;
    void DisableOnBoss() override;
    void DrawTrajectories();
    void DrawTrajectory(const RocketLaunchData::Data& rocket, float delay);
    void ClearTrajectories();
    void Level_OnLevelStateChanged(LevelState state);

    std::vector<std::shared_ptr<TrajectoryDrawer>> rocketDrawers;
};

}  // namespace Inkvale
