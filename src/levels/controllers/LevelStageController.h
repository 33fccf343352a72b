#pragma once

#include <vector>

#include "core/enums/GameMode.h"
#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "levels/controllers/IInitialStateReturn.h"
#include "levels/controllers/ILevelController.h"

namespace Inkvale {

class LevelHeader;
class LevelObject;
class LevelTarget;
struct LevelBodyData;
struct LevelObjectData;

/// Takes a boss level from stage to stage: objects come in from above or fall away, and touches are locked meanwhile.
class LevelStageController final : public Object, public ILevelController, public IInitialStateReturn {
public:
    /// The records of objects that are gone, though the replayed stage holds them.
    static inline Event<const std::vector<const LevelObjectData*>&> OnShouldCreateObjects;

    /// Outside a boss level these keep the values of the last one.
    static int StagesCount();
    static int CurrentStageIndex();

    /// Calling it twice is harmless.
    void Initialize() override;
    void Deinitialize() override;
    void ReturnToInitialState() override;

    void SetupLevelHeader(const LevelHeader* header);
    /// The level's own list, which is read live.
    void SetupLevelObjects(const std::vector<Ref<LevelObject>>* objects) { levelObjects = objects; }
    void SetupLevelData(const LevelBodyData* data) { levelData = data; }

    void ApplyStage(int stage);
    void ReturnToStage(int stage);

    Event<> OnStartChangeStage;
    Event<> OnFinishChangeStage;

private:
    void FinishStageChange(int stage);
    void UnlockTouches();
    std::vector<const LevelObjectData*> MissingRecords(int stage) const;
    void StageTarget_OnShouldChangeStage(int stage, LevelTarget*) { ApplyStage(stage); }

    const std::vector<Ref<LevelObject>>* levelObjects = nullptr;
    const LevelBodyData* levelData = nullptr;
    const LevelHeader* levelHeader = nullptr;
    bool isBossLevel = false;
    bool areTouchesLocked = false;
    GameMode gameMode = GameMode::None;
};

}  // namespace Inkvale
