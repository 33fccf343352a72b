#pragma once

#include "gameflow/proposal/result/RewardController.h"

namespace Inkvale {

/// Counts the levels of each mode apart. A mode that was never counted is due at once.
class ModesRewardController : public RewardController {
public:
    virtual bool IsAvailable(GameMode mode) const;

    int GetCompletedLevelsCounter(GameMode mode) const;
    void SetCompletedLevelsCounter(GameMode mode, int value);
    void MarkProposed(GameMode mode) { SetCompletedLevelsCounter(mode, 0); }
    void IncrementCompletedLevels(GameMode mode) {
        SetCompletedLevelsCounter(mode, GetCompletedLevelsCounter(mode) + 1);
    }

protected:
    ModesRewardController(std::string levelsCounterPrefix, std::string uaAllowKey, std::string uaDeltaLevelsKey,
                          IAbTestService* abTestService, ILevelEnvironment* levelEnvironment);

private:
    std::string levelsCounterPrefix;
};

}  // namespace Inkvale
