#pragma once

#include "levels/order/LevelOrderServiceBase.h"

namespace Inkvale {

class LevelsOrder;

/// The order of the aiming modes, which wraps round and is never shuffled.
class BoltreachLiveOpsLevelOrderService final : public LevelOrderServiceBase {
public:
    explicit BoltreachLiveOpsLevelOrderService(LevelsOrder& levelsOrder);

    bool ShouldLoadAlternativeLevelsPack() const override;
    using LevelOrderServiceBase::FindData;
    std::optional<SublevelData> FindData(GameMode mode, int index) override {
        return FindDataWithoutOverflowCheck(mode, index);
    }
    /// A blank record for a mode without an order.
    std::optional<SublevelData> FindDataWithoutOverflowCheck(GameMode mode, int index) const override;
    int FindOverflowCount(GameMode, int) const override { return 0; }

    /// Whether the mode has been played to its end.
    bool IsIndexOverflow(GameMode mode, int index) const;
};

}  // namespace Inkvale
