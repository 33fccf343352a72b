#pragma once

#include "foundation/diagnostics/CustomDebug.h"
#include "targets/animation/LevelTargetAnimation.h"

namespace Inkvale {

class BossEnemyAnimationNames;

/// What both bosses play: a greeting, mockery, anger at each hit, and their defeat.
class BossAnimationBase : public LevelTargetAnimation {
public:
    explicit BossAnimationBase(BossEnemyAnimationNames* names);

    void Enable() override;
    void Disable() override;

protected:
    /// The track of a boss's body, which covers the main one.
    static constexpr int MoveAnimationIndex = 4;

    /// Logs a figure of another class, and gives null.
    template <class Boss>
    Boss* RequireBoss() const {
        Boss* boss = levelTarget.As<Boss>();
        if (boss == nullptr) CustomDebug::Log(" Wrong component. Supposed levelTarget as EnemyBoss");
        return boss;
    }

    void PlayMockeryAnimation();
    void QueueIdle();

    Ref<BossEnemyAnimationNames> bossAnimationNames;

private:
    void Boss_OnAppeared();
    void LevelTarget_OnHitted();
    void LevelTarget_OnDefeated();
    void LevelTarget_OnShouldStartLaserDestroy();
};

}  // namespace Inkvale
