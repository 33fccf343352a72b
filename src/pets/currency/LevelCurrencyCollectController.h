#pragma once

#include <utility>
#include <vector>

#include "core/enums/CurrencyType.h"
#include "core/level/LevelResult.h"
#include "core/level/LevelState.h"
#include "engine/base/Object.h"
#include "levels/controllers/IInitialStateReturn.h"
#include "levels/controllers/ILevelController.h"
#include "levels/data/BonusLevelObjectData.h"

namespace Inkvale {

class CurrencyLevelObject;
class LevelTarget;
class PhysicalLevelObject;

/// Reports what kills, coins, crates and the win earn. Coins and crates are taken back by a new stroke, a reload or
/// a skip; kills are not.
class LevelCurrencyCollectController final : public Object, public ILevelController, public IInitialStateReturn {
public:
    void Initialize() override;
    void Deinitialize() override;
    void ReturnToInitialState() override;

private:
    void Collect(CurrencyType type, float amount);
    void Progress_OnKillEnemy(LevelTarget* enemy);
    void Coin_OnCounted(CurrencyLevelObject* coin);
    void Crate_OnRewardDropped(PhysicalLevelObject* crate, const BonusLevelObjectData& reward);
    void Level_OnLevelStateChanged(LevelState state);
    void Level_OnDeciding(LevelResult result);
    void Progress_OnResult(LevelResult result);

    std::vector<std::pair<CurrencyType, float>> earnedCurrencyValues;
};

}  // namespace Inkvale
