#pragma once

#include <string>
#include <vector>

#include "core/level/LevelState.h"
#include "engine/base/Routine.h"
#include "presentation/effects/HeldEffect.h"
#include "targets/boss/EnemyBoss.h"
#include "targets/boss/EnemyBossComponent.h"

namespace Inkvale {

/// Shows a boss's fight: the damage of each lost stage, the camera's shakes, and the explosion at the end.
class StageLevelTargetFxComponent final : public EnemyBossComponent {
public:
    StageLevelTargetFxComponent(std::vector<EnemyBoss::HitFxInfo> fxHitData, std::string destroyFxKey)
        : fxHitData(std::move(fxHitData)), destroyFxKey(std::move(destroyFxKey)) {}

private:
    void EnableOnBoss() override;
    void DisableOnBoss() override;
    Routine DefeatRoutine();
    void StopDefeat();
    void DestroyDamageEffects();
    void Stage_OnStartChangeStage();
    void Stage_OnFinishChangeStage();
    void Level_OnLevelStateChanged(LevelState state);
    void Boss_OnHitted();

    std::vector<EnemyBoss::HitFxInfo> fxHitData;
    std::string destroyFxKey;
    int fxHitsIterator = 0;
    std::vector<HeldEffect> damageEffectHandlers;
    /// The damage of a hit that has not yet won its stage.
    HeldEffect currentHandler;
    RoutineHandle defeatRoutine;
};

}  // namespace Inkvale
