#pragma once

#include <span>
#include <vector>

#include "targets/LevelTargetComponent.h"
#include "targets/boss/EnemyBoss.h"
#include "targets/boss/rockets/RocketLaunchData.h"

namespace Inkvale {

/// Points the launcher of each rocket along its way, and flashes it.
class BossShotFxComponent final : public LevelTargetComponent {
public:
    explicit BossShotFxComponent(std::vector<EnemyBoss::ShotBoneInfo> shotBonesInfo)
        : shotBonesInfo(std::move(shotBonesInfo)) {}

    void Enable() override;
    void Disable() override;

private:
    void Launch_OnRocketsLaunched(std::span<const RocketLaunchData::Data> rockets);

    std::vector<EnemyBoss::ShotBoneInfo> shotBonesInfo;
};

}  // namespace Inkvale
