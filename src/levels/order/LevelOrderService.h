#pragma once

#include "levels/order/LevelOrderServiceBase.h"
#include "levels/order/OverflowMarker.h"
#include "levels/order/RandomLevelsGenerator.h"

namespace Inkvale {

class IAbTestService;
class IPetsService;
class LevelsOrder;

/// The order of the main modes. It never runs out: past its end, each pass plays a new shuffle of it.
class LevelOrderService final : public LevelOrderServiceBase {
public:
    LevelOrderService(LevelsOrder& levelsOrder, IAbTestService* abTestService, IPetsService* petsService);

    bool ShouldLoadAlternativeLevelsPack() const override;
    using LevelOrderServiceBase::FindData;
    std::optional<SublevelData> FindData(GameMode mode, int index) override;
    int FindOverflowCount(GameMode mode, int) const override { return overflowingHelper.GetOverflowsCount(mode); }

private:
    const ModesPack& ChoosePack(LevelsOrder& levelsOrder, IPetsService* petsService) const;
    void LoadActualData();

    IAbTestService* abTestService;
    const ModesPack& modesData;
    OverflowMarker overflowingHelper;
    RandomLevelsGenerator randomLevelsHelper;
};

}  // namespace Inkvale
