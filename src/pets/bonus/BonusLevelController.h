#pragma once

#include <memory>

#include "core/level/LevelState.h"
#include "engine/base/Event.h"
#include "engine/base/Object.h"
#include "engine/base/Ref.h"
#include "levels/controllers/ILevelController.h"

namespace Inkvale {

class ILevelEnvironment;
class LeaveObjectsHelpers;
class LevelObjectMonolith;

/// Runs the three stages of a bonus level. In each, crates are thrown up, slow down, stand still while the player
/// draws, and fall once the shot has ended. The events carry the stage's index.
class BonusLevelController final : public Object, public ILevelController {
public:
    static constexpr int StagesCount = 3;

    explicit BonusLevelController(ILevelEnvironment* levelEnvironment);

    void Initialize() override;
    void Deinitialize() override;

    /// A stage ends when its crates have sunk below the top of the last wall added.
    void AddMonolith(LevelObjectMonolith* levelObjectMonolith);
    LevelObjectMonolith* Monolith() const { return monolith; }
    /// -1 before the first.
    int CurrentStageIndex() const { return currentStageIndex; }
    /// The pace of the crates, and of nothing else.
    float CustomTimeScale() const { return customTimeScale; }
    bool IsEnabled() const { return isEnabled; }

    Event<int> OnStartSpawn;
    Event<int> OnStageBegun;
    Event<int> OnDecelerationBegin;
    Event<int> OnStopObjects;
    Event<int> OnUnstopObjects;
    Event<int> OnStageEnded;
    Event<> OnBonusLevelFinished;

private:
    void StartSpawn();
    void BeginStage();
    void BeginDeceleration();
    void StopObjects();
    void UnstopObjects();
    void EndStage();
    void ClearAll();
    void Level_OnLevelStateChanged(LevelState state);

    Ref<ILevelEnvironment> levelEnvironment;
    Ref<LevelObjectMonolith> monolith;
    std::shared_ptr<LeaveObjectsHelpers> leaveObjectsHelpers;
    int currentStageIndex = -1;
    float customTimeScale = 1;
    bool isEnabled = false;
};

}  // namespace Inkvale
