#pragma once

#include "engine/assets/Asset.h"
#include "engine/base/Ref.h"

namespace Inkvale {

class BossEnemyAnimationNames;
class EnemyAnimationNames;

/// The clip names of each kind of figure.
class LevelTargetAnimationNamesSettings final : public Asset {
public:
    void Fields(FieldVisitor& visit) override;

    Ref<BossEnemyAnimationNames> bossAnimationNames;
    Ref<BossEnemyAnimationNames> boltreachBossAnimationNames;
    Ref<EnemyAnimationNames> enemyAnimationNames;
    Ref<EnemyAnimationNames> hostageAnimationNames;
};

}  // namespace Inkvale
