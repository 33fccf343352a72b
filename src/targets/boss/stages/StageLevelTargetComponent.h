#pragma once

#include "engine/base/Event.h"
#include "targets/LevelTargetComponent.h"

namespace Inkvale {

class EnemyBossBase;
class LevelTarget;

/// Turns a hit on a boss into the next stage or, after the last, into its defeat.
class StageLevelTargetComponent : public LevelTargetComponent {
public:
    static inline Event<int, LevelTarget*> OnShouldChangeStage;

    void Enable() override;
    void Disable() override;

protected:
    /// Stops listening, since a stage takes one hit. An override calls this first.
    virtual void LevelTarget_OnHitted();
    /// Runs when the boss can be hit again after a stage change.
    virtual void Rearm() { ListenForHit(); }
    virtual void Defeat(EnemyBossBase* boss);

    void ListenForHit();
    void StopListeningForHit();
    void ChangeStage();

private:
    int currentStage = 0;
};

}  // namespace Inkvale
