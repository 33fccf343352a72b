#pragma once

#include "core/level/LevelState.h"
#include "targets/boss/stages/StageLevelTargetComponent.h"

namespace Inkvale {

/// Changes the stage once the boss has been hit and the rockets of that shot are gone. It must hear of a new shot
/// before the launcher does.
class BossAttackStageLevelTargetComponent final : public StageLevelTargetComponent {
public:
    void Enable() override;
    void Disable() override;

private:
    void LevelTarget_OnHitted() override;
    void Rearm() override;
    void Launch_OnAllRocketsDestroyed();
    void Level_OnLevelStateChanged(LevelState state);

    bool isRocketsForStageDestroyed = false;
    bool isWaitingForRockets = false;
};

}  // namespace Inkvale
