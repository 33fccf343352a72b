#pragma once

#include "core/level/LevelResult.h"
#include "core/level/LevelState.h"
#include "engine/base/Object.h"
#include "levels/controllers/IInitialStateReturn.h"
#include "levels/controllers/ILevelController.h"

namespace Inkvale {

/// Earns a skull for each kill while the league collects them. A new stroke, a reload or a skip takes them back.
class LevelSkullCollectController final : public Object, public ILevelController, public IInitialStateReturn {
public:
    void Initialize() override;
    void Deinitialize() override;
    void ReturnToInitialState() override;

private:
    void Progress_OnKillEnemy();
    void Level_OnLevelStateChanged(LevelState state);
    void Progress_OnResult(LevelResult result);

    float earned = 0;
};

}  // namespace Inkvale
