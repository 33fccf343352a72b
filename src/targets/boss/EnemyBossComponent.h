#pragma once

#include "targets/LevelTargetComponent.h"

namespace Inkvale {

class EnemyBoss;

/// The base of the components that only the drawing mode's boss can carry. On any other figure they stay inactive.
class EnemyBossComponent : public LevelTargetComponent {
public:
    void Enable() final;
    void Disable() final;

protected:
    virtual void EnableOnBoss() = 0;
    virtual void DisableOnBoss() = 0;

    Ref<EnemyBoss> enemyBoss;
};

}  // namespace Inkvale
