#pragma once

#include <memory>
#include <span>

#include "core/level/LevelState.h"
#include "engine/base/Event.h"
#include "targets/boss/EnemyBossComponent.h"
#include "targets/boss/rockets/RocketLaunchData.h"

namespace Inkvale {

class Weapon;

/// Fires the stage's rockets whenever the player shoots, and reports when they are gone.
class LevelTargetRocketLaunchComponent final : public EnemyBossComponent {
public:
    /// Raised for a stage without rockets too.
    static inline Event<std::span<const RocketLaunchData::Data>> OnRocketsLaunched;
    /// May be raised more than once for a shot.
    static inline Event<> OnAllRocketsDestroyed;

private:
    void EnableOnBoss() override;
    void DisableOnBoss() override;
    void Launch();
    void CheckRocketsGone();
    void Level_OnLevelStateChanged(LevelState state);

    std::shared_ptr<Weapon> weapon;
};

}  // namespace Inkvale
