#pragma once

#include <vector>

#include "presentation/effects/players/IdleEffect.h"
#include "targets/boss/EnemyBossComponent.h"

namespace Inkvale {

/// Keeps a boss's lasting effects running while it is in play.
class BossIdleFxComponent final : public EnemyBossComponent {
public:
    explicit BossIdleFxComponent(std::vector<IdleEffect> idleEffects) : idleEffects(std::move(idleEffects)) {}

private:
    void EnableOnBoss() override;
    void DisableOnBoss() override;

    std::vector<IdleEffect> idleEffects;
};

}  // namespace Inkvale
