#pragma once

#include <span>

#include "core/level/ILevelOrderService.h"
#include "engine/base/Object.h"
#include "levels/order/ModeData.h"

namespace Inkvale {

/// Keeps the flattened order of each mode, and answers from it.
class LevelOrderServiceBase : public Object, public ILevelOrderService {
public:
    using ILevelOrderService::FindData;
    std::optional<SublevelData> FindData(GameMode mode, LevelType levelType, int chapterIndex) const override;
    std::optional<SublevelData> FindDataWithoutOverflowCheck(GameMode mode, int index) const override;
    int FindLevelsCount(GameMode mode) const override;

protected:
    void SetOrder(GameMode mode, std::span<const ChapterData> chapters, std::span<const std::string> uaLevels = {});
    bool HasOrder(GameMode mode) const { return modesLoadedData.Contains(mode); }
    /// Logs a mode without an order.
    const std::vector<SublevelData>* RequireOrder(GameMode mode) const;

private:
    OrderedMap<GameMode, std::vector<SublevelData>> modesLoadedData;
};

}  // namespace Inkvale
