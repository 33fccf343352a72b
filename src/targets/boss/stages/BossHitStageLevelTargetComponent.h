#pragma once

#include "targets/boss/stages/StageLevelTargetComponent.h"

namespace Inkvale {

class EnemyBossBase;

/// Changes the stage at every hit.
class BossHitStageLevelTargetComponent final : public StageLevelTargetComponent {
private:
    void LevelTarget_OnHitted() override;
    void Defeat(EnemyBossBase* boss) override;
};

}  // namespace Inkvale
