#pragma once

#include "gameflow/proposal/result/RewardController.h"

namespace Inkvale {

/// Counts the levels of all modes together.
class SingleModeRewardController : public RewardController {
public:
    /// The allow switch has no part in this.
    virtual bool IsAvailable() const;

    int CompletedLevelsCounter() const;
    void SetCompletedLevelsCounter(int value);

protected:
    SingleModeRewardController(std::string levelsCounterKey, std::string uaAllowKey, std::string uaDeltaLevelsKey,
                               IAbTestService* abTestService, ILevelEnvironment* levelEnvironment);

private:
    std::string levelsCounterKey;
};

}  // namespace Inkvale
